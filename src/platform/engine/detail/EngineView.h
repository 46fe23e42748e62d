// The engine's view, which shares drags between its page and a handler of ours.
#pragma once

#include <QWebEngineView>

class PageDropHandler;

class CEngineView : public QWebEngineView
{
public:
    void SetDropHandler(PageDropHandler* handler) { m_handler = handler; }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void SetHandlerHasDrag(bool has);

    PageDropHandler* m_handler = nullptr;
    bool m_handlerHasDrag = false;
};
