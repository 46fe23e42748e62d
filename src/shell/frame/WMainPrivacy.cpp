#include "common/CommandIds.h"
#include "common/TypedUrls.h"
#include "platform/desktop/DesktopTraces.h"
#include "platform/desktop/Files.h"
#include "platform/desktop/Folders.h"
#include "platform/engine/BrowsingData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/WebSettings.h"
#include "platform/kit/Dialogs.h"
#include "shell/frame/WMain.h"
#include "tools/privacy/CleanDlg.h"

void CWMain::BindPrivacyCommands()
{
    m_commands.Bind(Cmd::CleanAll, this, &CWMain::OnCleanAll);
    m_commands.Bind(Cmd::CleanCookies, this, &CWMain::OnCleanCookies);
    m_commands.Bind(Cmd::CleanCache, this, &CWMain::OnCleanCache);
    m_commands.Bind(Cmd::CleanHistory, this, &CWMain::OnCleanHistory);
    m_commands.Bind(Cmd::CleanAddresses, this, &CWMain::OnCleanAddresses);
    m_commands.Bind(Cmd::CleanTempFiles, this, &CWMain::OnCleanTempFiles);
    m_commands.Bind(Cmd::EmptyRecycleBin, this, &CWMain::OnEmptyRecycleBin);
    m_commands.Bind(Cmd::CleanRecentDocs, this, &CWMain::OnCleanRecentDocs);
    m_commands.Bind(Cmd::CleanRunHistory, this, &CWMain::OnCleanRunHistory);
    m_commands.Bind(Cmd::CleanFindFilesHistory, this, &CWMain::OnCleanFindFilesHistory);
    m_commands.Bind(Cmd::CleanFindComputerHistory, this, &CWMain::OnCleanFindComputerHistory);
    m_commands.Bind(Cmd::CleanAutoCompletePasswords, this, &CWMain::OnCleanAutoCompletePasswords);
    m_commands.Bind(Cmd::CleanAutoCompleteForms, this, &CWMain::OnCleanAutoCompleteForms);
}

// Returns the cleanings that have run.
QList<CommandId> CWMain::CleanAtClose()
{
    if (m_closingQuietly || !Profile::Read(Settings::ShowCleanDialog))
        return {};
    CCleanDlg dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return {};

    const CWaitCursor wait;
    CEngine::Instance().BrowsingData().BeginShutdown();
    const QList<CommandId> cleanings = dialog.ChosenCleanings();
    for (const CommandId cleaning : cleanings)
        m_router.Execute(cleaning);
    return cleanings;
}

// The form data is left to its own command.
void CWMain::OnCleanAll()
{
    const CWaitCursor wait;
    for (const CommandId cleaning :
         {Cmd::CleanCache, Cmd::CleanSearch, Cmd::CleanHistory, Cmd::CleanAddresses, Cmd::CleanCookies,
          Cmd::CleanRecentDocs, Cmd::CleanTempFiles, Cmd::CleanFindComputerHistory,
          Cmd::CleanFindFilesHistory, Cmd::CleanAutoCompletePasswords, Cmd::EmptyRecycleBin,
          Cmd::CleanRunHistory})
        m_router.Execute(cleaning);
}

void CWMain::OnCleanCookies()
{
    CEngine::Instance().BrowsingData().ClearCookies();
}

void CWMain::OnCleanCache()
{
    CEngine::Instance().BrowsingData().ClearCache();
}

void CWMain::OnCleanHistory()
{
    CEngine::Instance().BrowsingData().ClearHistory();
    OnCleanAddresses();
}

void CWMain::OnCleanAddresses()
{
    m_pAddressBox->SetItems({});
    TypedUrls::Save({});
}

void CWMain::OnCleanTempFiles()
{
    DeleteFilesInFolder(Folders::Temporary(), "*");
}

void CWMain::OnEmptyRecycleBin()
{
    const CWaitCursor wait;
    EmptyTrash();
}

void CWMain::OnCleanRecentDocs()
{
    ClearDesktopList(DesktopList::RecentDocuments);
}

void CWMain::OnCleanRunHistory()
{
    ClearDesktopList(DesktopList::RunCommands);
}

void CWMain::OnCleanFindFilesHistory()
{
    ClearDesktopList(DesktopList::FileSearches);
}

void CWMain::OnCleanFindComputerHistory()
{
    ClearDesktopList(DesktopList::ComputerSearches);
}

void CWMain::OnCleanAutoCompletePasswords()
{
    Profile::ReplaceSection(Store::Web, WebSettings::PasswordsSection, {});
}

void CWMain::OnCleanAutoCompleteForms()
{
    Profile::ReplaceSection(Store::Web, WebSettings::FormDataSection, {});
}
