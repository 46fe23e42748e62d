#include "common/CommandIds.h"
#include "platform/desktop/Folders.h"
#include "platform/kit/Dialogs.h"
#include "shell/app/BrowserApp.h"
#include "shell/frame/WMain.h"
#include "tools/dialogs/AboutBoxDlg.h"
#include "tools/dialogs/TipOfDayDlg.h"

#include <QFile>

void CBrowserApp::BindHelpCommands()
{
    m_commands.Bind(Cmd::ShowTip, this, &CBrowserApp::OnShowTip);
    m_commands.Bind(Cmd::AppAbout, this, &CBrowserApp::OnAppAbout);
    m_commands.Bind(Cmd::Help, this, &CBrowserApp::OnHelp);
}

void CBrowserApp::ShowTipAtStartup()
{
    if (!Profile::Read(Settings::NoTipAtStartup))
        OnShowTip();
}

// Without an event loop of its own, so that start-up can end while the tip is shown.
void CBrowserApp::OnShowTip()
{
    auto* dialog = new CTipOfDayDlg(m_pMainWnd.get());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void CBrowserApp::OnAppAbout()
{
    CAboutBoxDlg(m_pMainWnd.get()).exec();
}

void CBrowserApp::OnHelp()
{
    const QString path = Folders::ProgramFile("Help.html");
    if (QFile::exists(path))
        m_pMainWnd->OpenPage(path, OpenInFront | ReuseBlank);
    else
        ShowMessage(m_pMainWnd.get(), "Help File not found!");
}
