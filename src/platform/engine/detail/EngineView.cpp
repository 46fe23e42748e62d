#include "platform/engine/detail/EngineView.h"

#include "platform/engine/PageDropHandler.h"

#include <QDragEnterEvent>

namespace {

// Never as a move if there is a choice, since the source would then delete what was dragged.
void AcceptUnlessMoved(QDropEvent& event)
{
    const bool canCopy = event.possibleActions().testFlag(Qt::CopyAction);
    event.setDropAction(canCopy ? Qt::CopyAction : Qt::LinkAction);
    // The engine offers a page's picture, of which it has made a file, as a move only.
    event.setAccepted(event.dropAction() != Qt::MoveAction || event.source());
}

} // namespace

void CEngineView::dragEnterEvent(QDragEnterEvent* event)
{
    QWebEngineView::dragEnterEvent(event);
    SetHandlerHasDrag(true);
}

void CEngineView::dragMoveEvent(QDragMoveEvent* event)
{
    QWebEngineView::dragMoveEvent(event);
    SetHandlerHasDrag(!event->isAccepted());
    if (m_handlerHasDrag)
        AcceptUnlessMoved(*event);
}

void CEngineView::dragLeaveEvent(QDragLeaveEvent* event)
{
    QWebEngineView::dragLeaveEvent(event);
    SetHandlerHasDrag(false);
}

void CEngineView::dropEvent(QDropEvent* event)
{
    if (!std::exchange(m_handlerHasDrag, false))
        return QWebEngineView::dropEvent(event);

    QDragLeaveEvent leave;
    QWebEngineView::dragLeaveEvent(&leave);
    AcceptUnlessMoved(*event);
    // A drag that a page starts has the page's view for its source.
    m_handler->Drop(*event->mimeData(), event->modifiers(), !event->source());
}

void CEngineView::SetHandlerHasDrag(bool has)
{
    if (!m_handler)
        return;
    if (has)
        m_handler->DragOver();
    else if (m_handlerHasDrag)
        m_handler->DragLeave();
    m_handlerHasDrag = has;
}
