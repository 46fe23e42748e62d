// What becomes of things that are dropped on a page: a text is opened or, with Ctrl, saved, and a file is
// copied to the user's pictures.
#pragma once

#include "platform/engine/PageDropHandler.h"

#include <QObject>

class CWMain;

class CPageDropTarget : public QObject, public PageDropHandler
{
    Q_OBJECT

public:
    explicit CPageDropTarget(CWMain& frame) : m_frame(frame) {}

    void DragOver() override;
    void DragLeave() override;
    void Drop(const QMimeData& data, Qt::KeyboardModifiers keys, bool fromOutside) override;

private:
    void SetStatusColor(const QColor& color);
    void OpenText(const QString& address);
    void SaveText(const QString& pageTitle, QString text);
    void SavePicture(const QString& source);

    CWMain& m_frame;
};
