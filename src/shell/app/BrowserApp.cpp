/*
 * Starts the browser, ties its parts together and takes them down again. InitInstance claims the
 * single instance, then loads the settings, builds engine and main frame, opens the pages named on
 * the command line and shows the window, with messages and the tip at the end. CreateMainFrame
 * connects requests from other processes and termination signals to the frame, whose closing leads
 * to Finished. The favourites loader's Loaded signal drives both the refresh of the tree and the
 * notice about a cut list. ExitInstance destroys the window before the engine and hands the
 * instance lock to its caller.
 */
#include "shell/app/BrowserApp.h"

#include "common/CommandIds.h"
#include "common/InternetShortcut.h"
#include "common/Product.h"
#include "platform/desktop/Activation.h"
#include "platform/desktop/Folders.h"
#include "platform/desktop/Programs.h"
#include "platform/desktop/SingleInstance.h"
#include "platform/desktop/TerminationWatcher.h"
#include "platform/engine/Address.h"
#include "platform/engine/BrowsingData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PagePrinter.h"
#include "platform/engine/WebSettings.h"
#include "platform/kit/Dialogs.h"
#include "platform/kit/Icons.h"
#include "shell/app/CommandLine.h"
#include "shell/app/Language.h"
#include "shell/controls/PinkVisualManager.h"
#include "shell/frame/WMain.h"
#include "tools/dialogs/SplashDlg.h"
#include "tools/net/UpdateCheck.h"
#include "tools/panels/Favorites.h"
#include "tools/panels/FavoritesLoader.h"
#include "tools/proxy/ProxySwitcher.h"

#include <QApplication>

namespace {

// The engine sends a request within a few milliseconds; past this, something else holds it.
constexpr int LongestWaitForRequestMs = 50;

} // namespace

void CBrowserApp::PrepareProcess()
{
    QApplication::setOrganizationName(Product::Maker);
    QApplication::setApplicationName(Product::Title);
    QApplication::setApplicationVersion(WAYFARER_VERSION);
    QApplication::setDesktopFileName("wayfarer");
    CEngine::PrepareProcess();
    std::ignore = Activation::StartupIdOfThisStart();
}

CBrowserApp::CBrowserApp()
{
    theApp = this;
    BindCommands();
    BindHelpCommands();
}

CBrowserApp::~CBrowserApp()
{
    // If ExitInstance has run before, its pointers are null by now. The returned function is
    // dropped uncalled, and a lock that it still holds goes with it.
    ExitInstance();
    theApp = nullptr;
}

std::optional<int> CBrowserApp::InitInstance(const QStringList& arguments)
{
    const CommandLine commandLine = CommandLine::Parse(arguments);
    if (commandLine.embedded)
        return EXIT_SUCCESS;

    InstallLanguage(*this);
    // The program ends through Finished, so closing a message box or the splash must not quit it.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(Icon("wayfarer"));
    Folders::MakePrivate(Folders::Config());
    Folders::MakePrivate(Folders::Program());
    m_pInstance = std::make_unique<CSingleInstance>(Folders::Program());
    const OpenRequest request{commandLine.names, Activation::TokenOfThisStart(),
                              Activation::StartupIdOfThisStart()};
    // Settings, favourites and engine come after this switch, so a process that is not the first
    // leaves without loading them.
    switch (m_pInstance->Claim(request)) {
    case CSingleInstance::Outcome::First:
        break;
    case CSingleInstance::Outcome::HandedOver:
        return EXIT_SUCCESS;
    case CSingleInstance::Outcome::NoAnswer:
        ShowMessage(nullptr,
                    tr("Wayfarer Browser is running, but its window does not answer. Nothing was handed "
                       "to it: try again once it answers, or end it."));
        return EXIT_FAILURE;
    case CSingleInstance::Outcome::Failed:
        ShowMessage(nullptr, tr("The folder %1 is in use, or cannot be written.").arg(Folders::Program()));
        return EXIT_FAILURE;
    }

    if (!m_pInstance->ListenError().isEmpty()) {
        ShowMessage(nullptr,
                    tr("Addresses that other programs open with Wayfarer cannot reach this window: %1")
                        .arg(m_pInstance->ListenError()));
    }

    // The splash, the characters and the list of start-up addresses are the user's to do without; every
    // other file that a message would tell the user to reinstall comes back by itself.
    Folders::InstallShippedFiles(":/shipped", {"logo.gif", "Characters/*", "startuplist.txt"});
    LoadSettings();
    m_pFavorites = std::make_unique<CFavoritesLoader>();
    // Connected before the first Reload, so that the end of that reading cannot be missed.
    connect(m_pFavorites.get(), &CFavoritesLoader::Loaded, this, &CBrowserApp::OnFavoritesLoaded);
    m_pFavorites->Reload();
    const bool proxyApplied = ApplyStoredProxy();
    ApplyVisualStyle(g_nSkin);
    m_pSplash = std::make_unique<CSplashDlg>();
    m_pEngine = std::make_unique<CEngine>();
    // The pages come first, so that their processes start while the rest is built, and the window shows once
    // the front one's request is on its way.
    CreateMainFrame();
    OpenFlags flags = OpenInFront | ReuseBlank;
    // The first name that resolves opens in front and may reuse a blank page; the exchange makes
    // the later ones open behind. A name that does not resolve leaves the flags alone, so with a
    // bad first name of three, the second opens in front.
    for (const QString& name : commandLine.names) {
        if (const auto address = ResolveShortcut(name))
            m_pMainWnd->OpenPage(*address, std::exchange(flags, OpenBehind));
    }
    m_pSplash->Show();
    m_pMainWnd->CreateBars();
    if (const CWebBrowser2& front = m_pMainWnd->View().CurrentPage();
        front.IsNavigating() && NeedsNetwork(QUrl(front.GetLocationURL())))
        m_pEngine->AwaitFirstPageRequest(LongestWaitForRequestMs);
    m_pMainWnd->ShowAtStartup();
    // The splash is the sender, so it is released and deleted later rather than destroyed inside
    // its own signal. This connection must precede the one in ShowTipAtStartup: slots run in the
    // order of connection, and the tip's slot has to find m_pSplash null, or it would only wait
    // for the splash again.
    connect(m_pSplash.get(), &CSplashDlg::Finished, this, [this] { m_pSplash.release()->deleteLater(); });
    m_pSplash->Finish();
    CheckBuildStamp();
    // A reading that ended before there was a main window could not say this, so it is tried again
    // here.
    SayFavoritesCut();
    for (const auto& [path, target] : Profile::TakeSetAsideFiles()) {
        PostMessage(m_pMainWnd.get(), tr("The settings file %1 was damaged. It has been moved to %2, and the "
                                         "program starts with the default settings.")
                                          .arg(path, target));
    }
    for (const auto& [path, reason] : Profile::TakeUnkeptFiles()) {
        PostMessage(m_pMainWnd.get(), tr("The settings cannot be kept in %1: %2\nWhat is changed in this run "
                                         "is lost when the program closes.")
                                          .arg(path, reason));
    }
    if (!proxyApplied)
        PostMessage(m_pMainWnd.get(), CProxySwitcher::SetFailedText);
    // Comes last, because it looks for message boxes already open and holds the tip back until
    // they are closed.
    ShowTipAtStartup();
    return std::nullopt;
}

void CBrowserApp::LoadSettings()
{
    m_bNewWindowFollow.Load();
    m_bNewWindowActive.Load();
    m_bNoStatusText.Load();
    m_nStartupType.Load();
    m_bSound.Load();
    g_bSilent.Load();
    g_nSkin.Load();
    g_bKillPopup.Load();
    // Silent mode only ever turns this setting on; leaving the mode does not turn it off here.
    if (g_bSilent)
        Profile::Write(WebSettings::DisableScriptDebugger, true);
}

void CBrowserApp::CreateMainFrame()
{
    m_pMainWnd = std::make_unique<CWMain>();
    CWMain* frame = m_pMainWnd.get();
    frame->OnCreate();

    m_pTermination = std::make_unique<CTerminationWatcher>();
    connect(m_pTermination.get(), &CTerminationWatcher::TerminationRequested, frame, &CWMain::CloseQuietly,
            Qt::QueuedConnection);
    connect(m_pInstance.get(), &CSingleInstance::OpenRequested, frame, &CWMain::OnOpenRequest);
    // Direct, so that listening stops as soon as the window closes, whereas Finished is queued and
    // goes out after the frame's Closed signal has returned.
    connect(frame, &CWMain::Closed, m_pInstance.get(), &CSingleInstance::StopListening);
    connect(frame, &CWMain::Closed, this, &CBrowserApp::Finished, Qt::QueuedConnection);
}

void CBrowserApp::CheckBuildStamp()
{
    if (Product::StampValue(Profile::Read(Settings::Build)) > Product::StampValue(Product::BuildStamp)) {
        PostMessage(m_pMainWnd.get(),
                    "You are running a lower version Wayfarer Browser.\r\nPlease download new version from " +
                        Product::MakerAddress("/download/"));
    }
    // Written even after the message, which therefore appears once: with 12 stored and 10 for this
    // build, the first start warns and stores 10, and the next finds them equal.
    Profile::Write(Settings::Build, Product::BuildStamp);
}

// Pages must go before their engine, and the engine before another process may have its storage.
std::function<void()> CBrowserApp::ExitInstance()
{
    CPagePrinter::WaitForLayouts();
    m_pSplash.reset();
    m_pMainWnd.reset();
    m_pFavorites.reset();
    // Has to be taken while the engine exists; there is none if InitInstance returned early.
    const ClearedFiles cleared = m_pEngine ? m_pEngine->BrowsingData().Cleared() : ClearedFiles();
    m_pEngine.reset();
    // A std::function must be copyable, which a captured unique_ptr would prevent, so the lock
    // moves into a shared_ptr. It is released when the last copy of the function is destroyed.
    return [cleared, lock = std::shared_ptr(std::move(m_pInstance))] { cleared.Remove(); };
}

const CFavorites& CBrowserApp::Favorites() const
{
    static const CFavorites none;
    return m_pFavorites ? m_pFavorites->Latest() : none;
}

bool CBrowserApp::IsReadingFavorites() const
{
    return m_pFavorites && m_pFavorites->IsLoading();
}

void CBrowserApp::SetFavoritesChanged(FavoritesChange change)
{
    if (change == FavoritesChange::Elsewhere)
        m_favoritesTreeOutdated = true;
    if (m_pFavorites)
        m_pFavorites->Reload();
}

// The pane, which shows its own changes already, is filled again only for a change made elsewhere.
void CBrowserApp::OnFavoritesLoaded()
{
    // Another reading is already under way. The outdated flag stays set, and the signal waits for
    // the newest result.
    if (m_pFavorites->IsLoading())
        return;
    if (std::exchange(m_favoritesTreeOutdated, false))
        Q_EMIT FavoritesTreeOutdated();
    SayFavoritesCut();
}

// Once in a run, and not before there is a window to say it over.
void CBrowserApp::SayFavoritesCut()
{
    // The exchange stands last, so that the one notice is not used up while there is no window or
    // nothing was cut.
    if (m_pMainWnd && Favorites().IsCut() && !std::exchange(m_favoritesCutSaid, true))
        PostMessage(m_pMainWnd.get(), CFavorites::CutText());
}

void CBrowserApp::ApplyVisualStyle(int skin)
{
    // QApplication owns the style it is given and deletes the one before. A skin number that is
    // neither of these two gives the flat style.
    if (skin == SkinPink)
        QApplication::setStyle(new CPinkVisualManager);
    else if (skin == SkinClassic)
        QApplication::setStyle(new CClassicVisualManager);
    else
        QApplication::setStyle(new CFlatVisualManager);
}

void CBrowserApp::PlaySound(const char* fileName)
{
    if (m_bSound)
        m_soundPlayer.Play(Folders::ProgramFile(fileName));
}

void CBrowserApp::OnPageLoaded()
{
    if (std::exchange(m_librariesLoading, true))
        return;
    m_libraryLoader.start([] {
        Programs::LoadAhead();
        CPagePrinter::LoadAhead();
    });
}

void CBrowserApp::BindCommands()
{
    m_commands.Bind(Cmd::CheckNewVersion, this, &CBrowserApp::OnCheckNewVersion);
    m_commands.Bind(Cmd::NoStatusText, this, &CBrowserApp::OnNoStatusText);
    m_commands.BindState(Cmd::NoStatusText, this, &CBrowserApp::OnUpdateNoStatusText);
}

void CBrowserApp::OnCheckNewVersion()
{
    CheckForNewVersion(*m_pMainWnd);
}

void CBrowserApp::OnNoStatusText()
{
    m_bNoStatusText.Toggle();
}

CommandState CBrowserApp::OnUpdateNoStatusText() const
{
    return CheckedIf(m_bNoStatusText);
}
