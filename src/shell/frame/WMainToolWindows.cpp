/*
 * Builds the side bar with its favourites and history panes, and shows or hides the bar, its panes
 * and the notes editor. CreateSideBar has to run before any side bar command, because those
 * handlers use m_wndSideBar without a test. The editor is made at its first use instead, so the
 * functions that touch it check the pointer. The connections made here carry commands from the
 * favourites pane to the router and notices from the history to the user.
 */
#include "common/CommandIds.h"
#include "platform/engine/Engine.h"
#include "platform/engine/History.h"
#include "platform/kit/Dialogs.h"
#include "shell/app/BrowserApp.h"
#include "shell/controls/SideBar.h"
#include "shell/frame/WMain.h"
#include "tools/dialogs/EditBoxDlg.h"
#include "tools/panels/FavoritesTree.h"

void CWMain::BindToolWindowCommands()
{
    m_commands.Bind(Cmd::ViewSideBar, this, &CWMain::OnViewFavoritesBar);
    m_commands.BindState(Cmd::ViewSideBar, this, &CWMain::OnUpdateViewFavoritesBar);
    m_commands.Bind(Cmd::ViewFavorites, this, &CWMain::OnViewFavorites);
    m_commands.BindState(Cmd::ViewFavorites, this, &CWMain::OnUpdateViewFavorites);
    m_commands.Bind(Cmd::ViewHistory, this, &CWMain::OnViewHistory);
    m_commands.BindState(Cmd::ViewHistory, this, &CWMain::OnUpdateViewHistory);
    m_commands.Bind(Cmd::EditorPane, this, &CWMain::OnEditorPane);
    m_commands.BindState(Cmd::EditorPane, this, &CWMain::OnUpdateEditorPane);
}

void CWMain::CreateSideBar()
{
    // The favourites are passed as a callable that asks the application each time the bar invokes
    // it, not as a list fetched by this line.
    m_wndSideBar =
        new CSideBar(std::bind_front(&CBrowserApp::Favorites, theApp), CEngine::Instance().History(), this);
    addDockWidget(Qt::LeftDockWidgetArea, m_wndSideBar);
    // The bar can be shown or hidden without a menu command, so each change of visibility makes
    // the router's states invalid.
    connect(m_wndSideBar, &CSideBar::visibilityChanged, &m_router, &CCommandRouter::InvalidateStates);
    connect(m_wndSideBar, &CSideBar::LinkClicked, this,
            [this](const QString& address) { OpenPage(address, ReuseBlank); });
    const CHistory& history = CEngine::Instance().History();
    // The frame is the context of this connection, so the lambda is no longer called once the
    // frame is gone, even if the history lives on.
    connect(&history, &CHistory::SetAside, this, [this](const QString& copy) {
        PostMessage(this,
                    tr("The history was damaged. It has been moved to %1, and a new one begun.").arg(copy));
    });
    connect(&history, &CHistory::CannotWrite, this, [this](const QString& reason) {
        PostMessage(this, tr("The history cannot be kept: %1").arg(reason));
    });

    CFavoritesBar* pane = &m_wndSideBar->Favorites();
    connect(pane, &CFavoritesBar::CommandRequested, &m_router, &CCommandRouter::Execute);
    // Changes travel both ways: the application's signal makes the pane invalid, and files changed
    // in the tree are reported back to the application.
    connect(theApp, &CBrowserApp::FavoritesTreeOutdated, pane, &CFavoritesBar::Invalidate);
    connect(&pane->Tree(), &CFavoritesTree::FilesChanged, this,
            [] { theApp->SetFavoritesChanged(FavoritesChange::InPane); });
}

void CWMain::OnViewFavoritesBar()
{
    // isHidden() tells whether the bar itself was hidden, while isVisible() would also be false
    // when only its parent is hidden.
    m_wndSideBar->setVisible(m_wndSideBar->isHidden());
}

CommandState CWMain::OnUpdateViewFavoritesBar() const
{
    return CheckedIf(!m_wndSideBar->isHidden());
}

void CWMain::OnViewFavorites()
{
    // Must be read before the pane is switched, or the answer would concern the new pane. With the
    // history showing it is false, so the bar stays open and turns to the favourites; with the
    // favourites showing it is true, and the bar closes.
    const bool wasVisible = m_wndSideBar->IsFavoritesVisible();
    m_wndSideBar->ShowFavorites();
    m_wndSideBar->setVisible(!wasVisible);
}

CommandState CWMain::OnUpdateViewFavorites() const
{
    return CheckedIf(m_wndSideBar->IsFavoritesVisible());
}

void CWMain::OnViewHistory()
{
    // As with the favourites, the old state has to be taken before ShowHistory.
    const bool wasVisible = m_wndSideBar->IsHistoryVisible();
    m_wndSideBar->ShowHistory();
    m_wndSideBar->setVisible(!wasVisible);
}

CommandState CWMain::OnUpdateViewHistory() const
{
    return CheckedIf(m_wndSideBar->IsHistoryVisible());
}

void CWMain::OnEditorPane()
{
    theApp->PlaySound(Sound::UserSelect);
    if (!m_pEditBoxDlg) {
        m_pEditBoxDlg = new CEditBoxDlg(this);
        m_pEditBoxDlg->setFont(m_wndStatusBar->font());
        // Escape makes a QDialog emit rejected without passing through this command, so the status
        // bar has to be told here as well.
        connect(m_pEditBoxDlg, &QDialog::rejected, this, [this] { m_wndStatusBar->ShowEditorOpen(false); });
    }
    // The same window is hidden and shown again, so it is created and connected only once.
    m_pEditBoxDlg->setVisible(m_pEditBoxDlg->isHidden());
    m_wndStatusBar->ShowEditorOpen(m_pEditBoxDlg->isVisible());
}

CommandState CWMain::OnUpdateEditorPane() const
{
    return CheckedIf(m_pEditBoxDlg && m_pEditBoxDlg->isVisible());
}

// The window goes with the frame, since one of its dialogs may still be running. A closing that could ask
// the user has saved the notes already (SaveBeforeExit).
void CWMain::CloseEditor()
{
    if (!m_pEditBoxDlg)
        return;
    // The result is dropped, since the window is hidden whether or not the saving succeeds.
    std::ignore = m_pEditBoxDlg->Save();
    m_pEditBoxDlg->hide();
}
