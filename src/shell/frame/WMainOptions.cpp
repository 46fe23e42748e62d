#include "shell/app/BrowserApp.h"
#include "shell/frame/WMain.h"
#include "tools/options/OptionsSheet.h"

void CWMain::OnOptions()
{
    const auto changeDownloadControl = [this](DownloadControl flags) {
        m_wndView->SetDownloadFlags(flags);
        m_wndView->ApplyDownloadFlags();
        m_wndView->RefreshForOptions();
    };
    COptionsSheet sheet({.newWindowFollow = theApp->m_bNewWindowFollow,
                         .newWindowActive = theApp->m_bNewWindowActive,
                         .newOnAddress = m_bNewOnAddress,
                         .startupType = theApp->m_nStartupType,
                         .completion = m_completion,
                         .silent = {g_bSilent, [this](bool) { OnSilent(); }},
                         .killPopup = {g_bKillPopup, [this](bool) { OnKillPopup(); }},
                         .downloadControl = {m_wndView->DownloadFlags(), changeDownloadControl}},
                        this);
    sheet.exec();
}
