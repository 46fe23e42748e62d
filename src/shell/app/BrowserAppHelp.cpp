#include "common/CommandIds.h"
#include "platform/desktop/Folders.h"
#include "platform/kit/Dialogs.h"
#include "shell/app/BrowserApp.h"
#include "shell/frame/WMain.h"
#include "tools/dialogs/AboutBoxDlg.h"
#include "tools/dialogs/SplashDlg.h"
#include "tools/dialogs/TipOfDayDlg.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>

void CBrowserApp::BindHelpCommands()
{
    m_commands.Bind(Cmd::ShowTip, this, &CBrowserApp::OnShowTip);
    m_commands.Bind(Cmd::AppAbout, this, &CBrowserApp::OnAppAbout);
    m_commands.Bind(Cmd::Help, this, &CBrowserApp::OnHelp);
}

// The messages of the start-up come first: with the tip up too, the window manager may stack either above
// the other, and a message behind the tip goes unseen.
void CBrowserApp::ShowTipAtStartup()
{
    if (Profile::Read(Settings::NoTipAtStartup))
        return;
    // The splash stays above every other window, and would hide the tip's text and buttons.
    if (m_pSplash) {
        connect(m_pSplash.get(), &CSplashDlg::Finished, this, [this] {
            if (m_pMainWnd && m_pMainWnd->isVisible())
                ShowTipAtStartup();
        });
        return;
    }
    QList<QMessageBox*> messages;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
            messages.append(box);
    }
    if (messages.isEmpty()) {
        OnShowTip();
        return;
    }
    auto waiting = std::make_shared<qsizetype>(messages.size());
    for (QMessageBox* box : messages) {
        connect(box, &QDialog::finished, this, [this, waiting] {
            if (--*waiting == 0 && m_pMainWnd && m_pMainWnd->isVisible())
                OnShowTip();
        });
    }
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
