// What every page's control gets from its host: a drop target, an answer to window.external, and a place
// for its script errors.
#pragma once

#include "shell/pages/PageDropTarget.h"

#include <QPointer>

class CBrowserControl;
class QMessageBox;

class CCustomControlSite : public QObject
{
    Q_OBJECT

public:
    explicit CCustomControlSite(CWMain& frame) : m_frame(frame), m_dropTarget(frame) {}

    void Host(CBrowserControl& control);

private:
    void OnScriptError(const QString& message, const QString& source, int line);
    void OnMessageShowing(const QString& text, bool& suppress);
    void OnAddFavorite(CBrowserControl& control, const QString& address, const QString& title);

    CWMain& m_frame;
    CPageDropTarget m_dropTarget;
    QPointer<QMessageBox> m_errorBox;
};
