/*
 * Takes the frame in and out of full screen and opens files dropped on it. A drop passes through
 * ResolveShortcut path by path, and Ctrl decides whether the first address found may replace the
 * current page.
 */
#include "common/CommandIds.h"
#include "common/Drops.h"
#include "common/InternetShortcut.h"
#include "shell/frame/FullScreenBars.h"
#include "shell/frame/WMain.h"

#include <QDropEvent>

void CWMain::BindWindowCommands()
{
    m_commands.Bind(Cmd::FullScreen, this, &CWMain::OnFullScreen);
    m_commands.BindState(Cmd::FullScreen, this, &CWMain::OnUpdateFullScreen);
}

void CWMain::OnFullScreen()
{
    if (IsInFullScreen()) {
        m_pFullScreenBars.reset();
        // The bar comes back only if it was showing on entry, so one that the user had hidden
        // stays hidden.
        if (Profile::Read(Settings::StatusBarVisible))
            m_wndStatusBar->show();
        showMaximized();
    } else {
        // Has to be stored before the bar is hidden, or the way back would find it marked as
        // hidden.
        Profile::Write(Settings::StatusBarVisible, !m_wndStatusBar->isHidden());
        m_wndStatusBar->hide();
        m_pFullScreenBars = std::make_unique<CFullScreenBars>(*this);
        setFocus();
        showFullScreen();
    }
    Profile::Write(Settings::FullScreen, IsInFullScreen());
}

CommandState CWMain::OnUpdateFullScreen() const
{
    return CheckedIf(IsInFullScreen());
}

void CWMain::dragEnterEvent(QDragEnterEvent* event)
{
    // A drag without files is not accepted, so Qt sends no drop for it.
    if (!DroppedFiles(*event->mimeData()).isEmpty())
        AcceptAsCopy(*event);
}

void CWMain::dropEvent(QDropEvent* event)
{
    AcceptAsCopy(*event);
    OnDropFiles(DroppedFiles(*event->mimeData()), event->modifiers());
}

void CWMain::OnDropFiles(const QStringList& paths, Qt::KeyboardModifiers keys)
{
    bool intoCurrentPage = !keys.testFlag(Qt::ControlModifier);
    for (const QString& path : paths) {
        const auto address = ResolveShortcut(path);
        if (!address)
            continue;
        // The flag is used up by the first path that resolves, not by one skipped above. Of three
        // good paths dropped without Ctrl, the first navigates and the other two go to OpenPage.
        if (std::exchange(intoCurrentPage, false))
            Navigate(*address);
        else
            OpenPage(*address, ReuseBlank);
    }
}
