// The texts that Ctrl, Shift and Ctrl+Shift put around a typed address.
#pragma once

#include <QString>

struct AddressCompletion
{
    // 1 is the prefix and 2 the suffix. "Alt" is the stored name of Ctrl+Shift; the Alt key plays no part.
    QString m_strCtrl1;
    QString m_strCtrl2;
    QString m_strShift1;
    QString m_strShift2;
    QString m_strAlt1;
    QString m_strAlt2;

    void Load();
    void Save() const;

    QString Complete(const QString& text, Qt::KeyboardModifiers keys) const;
};
