#include "common/CommandIds.h"
#include "common/InternetShortcut.h"
#include "common/Product.h"
#include "platform/kit/Dialogs.h"
#include "platform/kit/StartProgram.h"
#include "shell/app/BrowserApp.h"
#include "shell/frame/WMain.h"
#include "shell/pages/PageHostView.h"
#include "tools/dialogs/OpenUrlDlg.h"

#include <QClipboard>
#include <QFileDialog>
#include <QMimeData>

void CPageHostView::BindOpenCommands()
{
    m_commands.Bind(Cmd::NewPageFromClipboard, this, &CPageHostView::OnNewPageFromClipboard);
    m_commands.Bind(Cmd::DuplicatePage, this, &CPageHostView::OnDuplicatePage);
    m_commands.Bind(Cmd::NewHomePage, this, &CPageHostView::OnNewHomePage);
    m_commands.Bind(Cmd::Open, this, &CPageHostView::OnOpen);
    m_commands.Bind(Cmd::OpenFiles, this, &CPageHostView::OnOpenFiles);
    m_commands.Bind(Cmd::OpenInSystemBrowser, this, &CPageHostView::OnOpenInIe);
    m_commands.Bind(Cmd::VisitWebSite, this, &CPageHostView::OnVisitWebSite);
    m_commands.Bind(Cmd::CharacterDownloadPage, this, &CPageHostView::OnCharacterDownloadPage);
    m_commands.Bind(Cmd::SpeechEngineDownloadPage, this, &CPageHostView::OnSpeechEngineDownloadPage);
}

void CPageHostView::OnNewPageFromClipboard()
{
    theApp->PlaySound(Sound::New);
    const QMimeData* content = QApplication::clipboard()->mimeData();
    if (!content)
        ShowMessage(&m_frame, "Cannot open the Clipboard.");
    else if (const QString text = content->text().trimmed(); !text.isEmpty())
        OpenPage(text, ReuseBlank, text);
}

void CPageHostView::OnDuplicatePage()
{
    theApp->PlaySound(Sound::New);
    OpenPage(CurrentPage().GetLocationURL(), OpenInFront | ReuseBlank, CurrentPage().GetLocationName());
}

void CPageHostView::OnNewHomePage()
{
    theApp->PlaySound(Sound::New);
    AddPage(OpenInFront, LoadingTabText).GoHome();
}

void CPageHostView::OnOpen()
{
    COpenUrlDlg dialog(&m_frame);
    const int result = dialog.exec();
    const QString typed = dialog.Address();
    if (result == QDialog::Rejected || typed.isEmpty())
        return;
    // What the user types acts as in the address box, but a shortcut is a file from outside.
    const std::optional<QString> address = IsInternetShortcut(typed) ? ResolveShortcut(typed) : typed;
    if (!address)
        return;
    if (result == COpenUrlDlg::OpenInNewWindow)
        OpenPage(*address, OpenInFront | ReuseBlank);
    else
        Navigate(*address);
}

void CPageHostView::OnOpenFiles()
{
    OpenFlags flags = ReuseBlank;
    for (const QString& path :
         QFileDialog::getOpenFileNames(&m_frame, tr("Open"), {}, COpenUrlDlg::FileFilter())) {
        if (const auto address = ResolveShortcut(path))
            OpenPage(*address, std::exchange(flags, OpenBehind));
    }
}

void CPageHostView::OnOpenInIe()
{
    theApp->PlaySound(Sound::New);
    OpenInSystemBrowser(&m_frame, QUrl(CurrentPage().GetLocationURL()));
}

void CPageHostView::OnVisitWebSite()
{
    OpenPage(Product::MakerAddress("/"), OpenBehind);
}

void CPageHostView::OnCharacterDownloadPage()
{
    OpenPage(Product::MakerAddress("/agent/chars.html"), ReuseBlank, "Characters");
}

void CPageHostView::OnSpeechEngineDownloadPage()
{
    OpenPage(Product::MakerAddress("/agent/tts.html"), OpenInFront | ReuseBlank, "TTS Engines");
}
