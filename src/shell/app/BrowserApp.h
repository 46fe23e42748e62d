// The process: start-up and shut-down, the process-wide settings, and the last stop of every command.
#pragma once

#include "common/Settings.h"
#include "platform/desktop/SoundPlayer.h"
#include "platform/kit/CommandTarget.h"

#include <QObject>

#include <future>
#include <memory>

class CEngine;
class CFavorites;
class CFavoritesLoader;
class CSingleInstance;
class CSplashDlg;
class CTerminationWatcher;
class CWMain;

namespace Sound {

inline constexpr auto New = "new.wav";
inline constexpr auto TabSelect = "TabSelect.wav";
inline constexpr auto Type = "type.wav";
inline constexpr auto UserSelect = "UserSelect.wav";

} // namespace Sound

enum class FavoritesChange
{
    None,
    InPane,    // whose tree shows the change already
    Elsewhere, // in a dialog, or by an import
};

inline CCachedSetting g_bKillPopup{Settings::KillPopup};
inline CCachedSetting g_bSilent{Settings::Silent};
inline CCachedSetting g_nSkin{Settings::Skin};

class CBrowserApp : public QObject
{
    Q_OBJECT

public:
    // Must run before the QApplication is constructed.
    static void PrepareProcess();

    CBrowserApp();
    ~CBrowserApp() override;

    // Returns the exit code when the process is to end without running its event loop.
    std::optional<int> InitInstance(const QStringList& arguments);
    // The engine's threads go on writing until the QApplication is destroyed. The result is to be called
    // after that: it removes what they wrote of cleaned data, and until then keeps the profile locked.
    std::function<void()> ExitInstance();

    CWMain& MainFrame() const { return *m_pMainWnd; }
    const CCommandTarget& Commands() const { return m_commands; }

    // As last read, on a worker: at start, and again after each change. Not loaded until the first
    // reading has ended.
    const CFavorites& Favorites() const;
    // For a tool that must know when a reading ends.
    CFavoritesLoader& FavoritesLoader() const { return *m_pFavorites; }
    bool IsReadingFavorites() const;
    void SetFavoritesChanged(FavoritesChange change);

    static void ApplyVisualStyle(int skin);

    // Once the first page has loaded, the libraries that start-up did without are loaded beside the window.
    void OnPageLoaded();

    // Silent unless the user wants sounds.
    void PlaySound(const char* fileName);

    CCachedSetting<BoolSetting> m_bSound{Settings::Sound};
    CCachedSetting<BoolSetting> m_bNoStatusText{Settings::NoStatusText};
    CCachedSetting<BoolSetting> m_bNewWindowActive{Settings::NewWindowActive};
    CCachedSetting<BoolSetting> m_bNewWindowFollow{Settings::NewWindowFollow};
    CCachedSetting<IntSetting> m_nStartupType{Settings::StartupMode};

Q_SIGNALS:
    // The main window has closed.
    void Finished();
    void FavoritesTreeOutdated();

private:
    void LoadSettings();
    void CreateMainFrame();
    void CheckBuildStamp();
    void OnFavoritesLoaded();
    void SayFavoritesCut();

    // BrowserAppHelp.cpp
    void BindHelpCommands();
    void ShowTipAtStartup();
    void OnShowTip();
    void OnAppAbout();
    void OnHelp();

    void BindCommands();
    void OnCheckNewVersion();
    void OnNoStatusText();
    CommandState OnUpdateNoStatusText() const;

    CCommandTarget m_commands;
    CSoundPlayer m_soundPlayer;
    std::unique_ptr<CSingleInstance> m_pInstance;
    std::unique_ptr<CTerminationWatcher> m_pTermination;
    std::unique_ptr<CSplashDlg> m_pSplash;
    std::unique_ptr<CEngine> m_pEngine;
    std::unique_ptr<CFavoritesLoader> m_pFavorites;
    bool m_favoritesTreeOutdated = true; // until the model that the tree shows has been read
    bool m_favoritesCutSaid = false;
    std::unique_ptr<CWMain> m_pMainWnd;
    std::future<void> m_lateLibraries;
};

inline CBrowserApp* theApp = nullptr;
