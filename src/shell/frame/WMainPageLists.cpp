#include "common/CommandIds.h"
#include "platform/engine/TravelLog.h"
#include "platform/kit/Icons.h"
#include "platform/kit/PlainText.h"
#include "shell/frame/WMain.h"

namespace {

constexpr int MostTravelEntries = 9;
constexpr int ClosedPagesWidth = 250;

void AddTravelLog(CCommandMenu& menu, CWebBrowser2& page, TravelLog::Direction direction, CommandRange ids,
                  ShownTravelLog& shown)
{
    shown = {&page, TravelLog::Entries(page, direction, MostTravelEntries)};
    int entry = 0;
    for (const TravelLog::Entry& shownEntry : shown.entries)
        menu.AddItem(ids.At(entry++), shownEntry.title);
}

void TravelAsShown(const ShownTravelLog& shown, qsizetype entry)
{
    if (shown.page && entry >= 0 && entry < shown.entries.size())
        TravelLog::TravelTo(*shown.page, shown.entries[entry]);
}

} // namespace

void CWMain::BindPageListCommands()
{
    m_commands.Bind(Cmd::BackHistory, this, &CWMain::OnBackHistory);
    m_commands.Bind(Cmd::ForwardHistory, this, &CWMain::OnForwardHistory);
    m_commands.Bind(Cmd::Windows, this, &CWMain::OnSelectWindow);
    m_commands.Bind(Cmd::ClosedPages, this, &CWMain::OnReopenClosedPage);
    m_commands.Bind(Cmd::PrevTab, this, &CWMain::OnPrevTab);
    m_commands.Bind(Cmd::NextTab, this, &CWMain::OnNextTab);

    m_commands.BindList(MenuListId::BackHistory, this, &CWMain::FillBackHistory);
    m_commands.BindList(MenuListId::ForwardHistory, this, &CWMain::FillForwardHistory);
    m_commands.BindList(MenuListId::Windows, this, &CWMain::FillWindows);
    m_commands.BindList(MenuListId::ClosedPages, this, &CWMain::FillClosedPages);
}

void CWMain::OnBackHistory(CommandId id)
{
    TravelAsShown(m_backMenu, Cmd::BackHistory.IndexOf(id));
}

void CWMain::OnForwardHistory(CommandId id)
{
    TravelAsShown(m_forwardMenu, Cmd::ForwardHistory.IndexOf(id));
}

// The page that the item showed, wherever it is now. One that has closed since is gone.
void CWMain::OnSelectWindow(CommandId id)
{
    const qsizetype item = Cmd::Windows.IndexOf(id);
    CWebBrowser2* page = item >= 0 && item < m_windowMenu.size() ? m_windowMenu[item].get() : nullptr;
    if (page && m_wndView->Pages().contains(page) && !page->IsCurrent())
        m_wndView->SelectPage(page->Index());
}

void CWMain::OnReopenClosedPage(CommandId id)
{
    m_wndView->ReopenClosedPage(Cmd::ClosedPages.IndexOf(id));
}

void CWMain::OnPrevTab()
{
    m_wndView->SelectPage((m_wndView->CurrentIndex() + m_wndView->PageCount() - 1) % m_wndView->PageCount());
}

void CWMain::OnNextTab()
{
    m_wndView->SelectPage((m_wndView->CurrentIndex() + 1) % m_wndView->PageCount());
}

void CWMain::FillBackHistory(CCommandMenu& menu)
{
    AddTravelLog(menu, m_wndView->CurrentPage(), TravelLog::Direction::Back, Cmd::BackHistory, m_backMenu);
}

void CWMain::FillForwardHistory(CCommandMenu& menu)
{
    AddTravelLog(menu, m_wndView->CurrentPage(), TravelLog::Direction::Forward, Cmd::ForwardHistory,
                 m_forwardMenu);
}

void CWMain::FillWindows(CCommandMenu& menu)
{
    menu.AddLayout({{tr("Closed windows"), {MenuListId::ClosedPages}}, Separator});
    m_windowMenu.clear();
    for (CWebBrowser2* page : m_wndView->Pages()) {
        QString text = page->GetLocationName();
        if (ShowsNothing(text))
            text = page->GetLocationURL();
        if (ShowsNothing(text))
            text = tr("UnKnown...");
        QAction* item = menu.AddItem(Cmd::Windows.At(m_windowMenu.size()), text, Icon("link"));
        m_windowMenu.append(page);
        if (page->IsCurrent())
            menu.setDefaultAction(item);
    }
}

void CWMain::FillClosedPages(CCommandMenu& menu)
{
    menu.SetMaxWidth(ClosedPagesWidth);
    for (const int slot : m_closedPages.Slots()) {
        menu.AddItem(Cmd::ClosedPages.At(slot), m_closedPages.Title(slot), Icon("link"),
                     m_closedPages.Address(slot));
    }
    if (m_closedPages.Slots().isEmpty())
        menu.AddItem(NoCommand, tr("No closed windows..."));
}
