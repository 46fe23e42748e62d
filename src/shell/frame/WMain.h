// The main window. It owns the bars and the page host view, and is the target of every command.
// Its handlers are grouped by topic in the files WMain*.cpp.
#pragma once

#include "common/AddressCompletion.h"
#include "common/Settings.h"
#include "common/ShellServices.h"
#include "platform/desktop/SingleInstance.h"
#include "platform/engine/TravelLog.h"
#include "platform/kit/BusyAnimation.h"
#include "platform/kit/CommandRouter.h"
#include "platform/kit/CommandToolBar.h"
#include "shell/controls/SearchBox.h"
#include "shell/controls/XTFlatComboBox.h"
#include "shell/frame/MainStatusBar.h"
#include "shell/pages/ClosedPageRing.h"
#include "shell/pages/PageHostView.h"
#include "shell/pages/PageTabStrip.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>

class CAnalyzeBar;
class CEditBoxDlg;
class CFavoriteItem;
class CFullScreenBars;
class CHotKey;
class CPingDlg;
class CProxySwitcher;
class CSideBar;
enum class ClientKind;

// Keeps a page together with the back or forward entries that a menu listed for it, so a chosen
// position is looked up in the list the user saw. The pointer turns null by itself when the page
// is destroyed, while the entries remain.
struct ShownTravelLog
{
    QPointer<CWebBrowser2> page;
    QList<TravelLog::Entry> entries;
};

// Start-up runs in the order OnCreate, CreateBars, ShowAtStartup. The constructor only makes the
// central widgets and binds commands, so the pointers to the bars and the side bar start as null.
// Shutdown goes through OnClose, whether it begins with the close box or with CloseQuietly.
class CWMain : public QMainWindow, public ShellServices
{
    Q_OBJECT

public:
    CWMain();
    // Deletes the side bar and the view by hand, because Qt deletes the remaining children in the
    // base class destructor, when the members declared here are already gone.
    ~CWMain() override;

    // Opens the start-up pages. CreateBars builds the bars after it, while the pages' processes start.
    void OnCreate();
    // RestoreLayout must come after the bars are made, since Qt gives a saved position only to a
    // bar that already exists. The grippers follow, so that the lock setting applies to the
    // restored bars.
    void CreateBars();
    // Full screen wins over maximized when both are stored. Focus then goes to the address box on
    // a blank page, otherwise to the frame, whose focus proxy is the view.
    void ShowAtStartup();
    // Shows the window at normal size first and maximizes it at its first expose event, so that
    // the request reaches the native window that stays.
    void ShowMaximizedOnceMapped();
    // Fits the window to the screen after its first expose event, and only if it is then in the
    // normal state; a window maximized in the meantime is left as it is.
    void ShowNormalOnScreen();

    // As the close box, but without any dialog.
    void CloseQuietly();

    // A second start has handed over a name to open, which may be empty.
    void OnOpenRequest(const OpenRequest& request);

    CCommandRouter& Router() { return m_router; }
    CPageHostView& View() const { return *m_wndView; }
    CPageTabStrip& TabStrip() const { return *m_wndTabStrip; }
    CMainStatusBar& StatusBar() const { return *m_wndStatusBar; }
    CXTFlatComboBox& AddressBox() const { return *m_pAddressBox; }
    // Must not be called before CreateBars, because m_wndSideBar is null until then.
    CSideBar& SideBar() const { return *m_wndSideBar; }
    CSearchBox& SearchBox() const { return *m_pSearchBox; }
    ClosedPageRing& ClosedPages() { return m_closedPages; }

    // ShellServices
    void OpenPage(const QString& address, OpenFlags flags, const QString& tabText = LoadingTabText) override;
    void Navigate(const QString& address) override;
    CDocument CurrentDocument() override;
    void SetStatusText(const QString& text) override;
    QWidget* OwnerWindow() override { return this; }

    // For the pages
    void SetProgress(int progress, int maximum);
    void SetTabImage(TabImage image, int tab);
    void SetCaption(const QString& pageTitle);
    void InvalidateStates() { m_router.InvalidateStates(); }

    // WMainAddress.cpp
    QString GetAddressText() const;
    void SetAddressText(const QString& text);
    bool IsAddressBoxFocused() const;
    // Asks for the box's own editing state, not for the keyboard focus that IsAddressBoxFocused
    // tests. SetAddressText checks both before it puts off a repaint.
    bool IsUserTypingAddress() const;
    void OnFocusAddressBar();

    // WMainServices.cpp
    void OnCleanSearch();

    // WMainToggles.cpp
    void OnKillPopup();
    void OnSilent();

Q_SIGNALS:
    // Sent near the end of OnClose, when the session, typed addresses and layout are stored and
    // the pages are destroyed. A second OnClose finds no pages and returns before it gets here.
    void Closed();

protected:
    // Takes status tips out of Qt's own handling and sends their text through SetStatusText, so
    // they share the status bar's text with other messages.
    bool event(QEvent* event) override;
    // Waits for the modal dialog in m_openWaitsFor to hide, then queues OpenRequestedPages instead
    // of calling it, so the dialog can finish closing first. Hiding counts as well as destruction,
    // since a dialog may be hidden and kept.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // An open editor may refuse the close through SaveBeforeExit, and the window then stays.
    // CloseQuietly calls OnClose directly and so does not ask.
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // WMain.cpp
    void BindCommands();
    // Has to run before CreateBars, which reads the toolbar lock loaded here.
    void LoadFrameSettings();
    void BringToFront();
    // Clears the minimized state and drops the hot key, then activates the modal dialog if one is
    // up, since the frame behind it takes no input.
    void BringForward(const QByteArray& activationToken, const QByteArray& startupId);
    // Calls itself again through the event loop after each dialog, so it also waits for a further
    // dialog that is still up. The list is emptied before the first page opens; a nested call
    // therefore cannot open the same names twice.
    void OpenRequestedPages();
    void HandOnRequestedPages();
    // Tests for open pages before and after the clean-up, because another close can run while its
    // dialog is up. The session must be saved before DestroyPages, which leaves nothing to save.
    void OnClose();
    // Shows the memory figure only while the current page is not loading, because SetProgress uses
    // the same pane.
    void OnUpdateMemoryPane();

    // WMainFavorites.cpp
    void BindFavoritesCommands();
    void FillFavoritesMenu(CCommandMenu& menu);
    void OnFavorite(const CFavoriteItem& item);

    // WMainNetwork.cpp
    void BindNetworkCommands();
    void OnMyIp();
    void OnPageIp();
    void OnPingServer();
    void OnAnalyzePage();

    // WMainProxy.cpp
    void BindProxyCommands();
    void OnProxyApplied();
    void OnEnableProxy();
    CommandState OnUpdateEnableProxy() const;
    void OnAutoChangeProxy();
    CommandState OnUpdateAutoChangeProxy() const;
    void OnOrganizeProxies();
    void OnUpdateProxyList();
    void OnCheckAnonymity();
    void OnProxyListItem(CommandId id);
    void FillProxyMenu(CCommandMenu& menu) const;

    // WMainPrivacy.cpp
    void BindPrivacyCommands();
    // OnClose looks for CleanHistory in the result. If it is there, the stored page list is
    // emptied too, unless the start-up type is to reopen the last pages.
    QList<CommandId> CleanAtClose();
    void OnCleanAll();
    void OnCleanCookies();
    void OnCleanCache();
    void OnCleanHistory();
    void OnCleanAddresses();
    void OnCleanTempFiles();
    void OnEmptyRecycleBin();
    void OnCleanRecentDocs();
    void OnCleanRunHistory();
    void OnCleanFindFilesHistory();
    void OnCleanFindComputerHistory();
    void OnCleanAutoCompletePasswords();
    void OnCleanAutoCompleteForms();

    // WMainToolWindows.cpp
    void BindToolWindowCommands();
    void CreateSideBar();
    void OnViewFavoritesBar();
    void OnViewFavorites();
    void OnViewHistory();
    void OnEditorPane();
    CommandState OnUpdateViewFavoritesBar() const;
    CommandState OnUpdateViewFavorites() const;
    CommandState OnUpdateViewHistory() const;
    CommandState OnUpdateEditorPane() const;
    void CloseEditor();

    // WMainWindow.cpp
    void BindWindowCommands();
    // The existence of the full-screen bars is the state itself; there is no separate flag to keep
    // in step.
    bool IsInFullScreen() const { return m_pFullScreenBars != nullptr; }
    void OnFullScreen();
    CommandState OnUpdateFullScreen() const;
    void OnDropFiles(const QStringList& paths, Qt::KeyboardModifiers keys);

    // WMainBars.cpp
    void CreateMenuBar();
    void CreateBands();
    CCommandToolBar* AddBand(const QString& name, const QList<CommandId>& buttons);
    void PlaceTabStrip();
    void RestoreLayout();
    // Within the available area of the screen that it is most on, frame included.
    void FitToScreen();
    void SaveLayout() const;
    QMenu* createPopupMenu() override;
    void BindBarCommands();
    QWidget* BarOf(CommandId viewCommand) const;
    void OnViewBar(CommandId id);
    CommandState OnUpdateViewBar(CommandId id) const;

    // WMainDesktop.cpp
    void BindDesktopCommands();
    void OnHide();
    void LaunchClient(ClientKind kind, int index, const QString& failureText);
    void OnMail();
    void OnAddressBook();
    void OnSendComments();
    void FillHtmlEditors(CCommandMenu& menu);
    void OnHtmlEditor(CommandId id);

    // WMainOptions.cpp
    void OnOptions();

    // WMainSpeech.cpp
    void BindSpeechCommands();
    void FillCharacters(CCommandMenu& menu);
    void OnAgentCharacter(CommandId id);
    void FillVoices(CCommandMenu& menu);
    void OnSpeechVoice(CommandId id);

    // WMainLooks.cpp
    void BindLookCommands();
    QList<CCommandToolBar*> CustomizableBars() const;
    void EnableCustomization();
    void OnViewCustomize();
    void ShowTextLabels();
    void OnTextLabels();
    CommandState OnUpdateTextLabels() const;
    void OnSkin(CommandId id);
    CommandState OnUpdateSkin(CommandId id) const;

    // WMainAddress.cpp
    void BindAddressCommands();
    void OnGo(Qt::KeyboardModifiers keys);
    void OnGoTo();
    void OnAddressSelEndOk(const QString& address);
    void OnAddressCaretLeft();
    void OnAddressCaretRight();
    void OnNewOnAddress();
    CommandState OnUpdateNewOnAddress() const;
    void LoadTypedUrls();
    void SaveTypedUrls() const;

    // WMainFind.cpp
    void BindFindCommands();
    std::optional<QString> TakeSearchText();
    void OnHighlightWords();
    void OnFindNextWord();
    void OnFindWord(CommandId id);
    CommandState OnUpdateFindWord(CommandId id) const;
    void FillSearchWords(CCommandMenu& menu);

    // WMainPageLists.cpp
    void BindPageListCommands();
    void OnBackHistory(CommandId id);
    void OnForwardHistory(CommandId id);
    void OnSelectWindow(CommandId id);
    void OnReopenClosedPage(CommandId id);
    void OnPrevTab();
    void OnNextTab();
    void FillBackHistory(CCommandMenu& menu);
    void FillForwardHistory(CCommandMenu& menu);
    void FillWindows(CCommandMenu& menu);
    void FillClosedPages(CCommandMenu& menu);

    // WMainServices.cpp
    void BindServiceCommands();
    void OnSearch();
    void OnSearchAll();
    void OnSearchEngine(CommandId id);
    void SearchWith(const QString& engine, const QString& text, const QString& tabText = LoadingTabText);
    void OnTranslate(CommandId id);
    void OnGotoService(CommandId id);
    void OnWebDirectoryItem(CommandId id);
    void OnCustomizeEngines();
    void OnCustomizeUrlList();
    void OnEditWebDirectory(CommandId id);
    void FillSearchEngines(CCommandMenu& menu);
    void FillTranslateEngines(CCommandMenu& menu);
    void FillGotoServices(CCommandMenu& menu);
    void FillWebDirectory(CCommandMenu& menu);

    // WMainToggles.cpp
    void BindToggleCommands();
    CommandState OnUpdateToggle(CommandId id) const;
    void OnWorkOffline();
    void OnAutoComplete();
    void OnClickSound();
    void OnNewWindowActive();
    void OnNewWindowFollow();
    void OnStartupBlank();
    void OnStartupHome();
    void OnStartupLastPages();
    void OnStartupUrlList();
    void OnTabsAtBottom();
    void OnLockToolbar();
    void SetBandGrippers(bool lock);
    void OnTextSize(CommandId id);
    CommandState OnUpdateTextSize(CommandId id) const;
    void OnDownloadOption(CommandId id);
    CommandState OnUpdateDownloadOption(CommandId id) const;
    void OnUserTool(CommandId id);
    void FillUserTools(CCommandMenu& menu);
    void OnKeyboardList();
    void OnSecurityDialog();

    // Holds the frame's own handlers. The constructor adds it to the router after the view's
    // commands and before the application's.
    CCommandTarget m_commands;
    CCommandRouter m_router;
    std::unique_ptr<CHotKey> m_hotKey; // while the window is hidden
    QStringList m_openRequests;        // handed over while a modal dialog was up
    // Sum of the lengths in m_openRequests, reset whenever that list is emptied. The limit is
    // 262144: with 262000 characters waiting, a name of 200 would make 262200, so it and the names
    // after it are dropped.
    qsizetype m_openRequestCharacters = 0;
    QPointer<QWidget> m_openWaitsFor; // that dialog
    ClosedPageRing m_closedPages;
    // What the page lists showed when their menus were made. Pages change while a menu is open.
    ShownTravelLog m_backMenu;
    ShownTravelLog m_forwardMenu;
    // Entries for pages closed while the menu is open turn null, and the positions of the others
    // do not shift.
    QList<QPointer<CWebBrowser2>> m_windowMenu;
    AddressCompletion m_completion;
    // This setting and the next two are read from the profile in LoadFrameSettings, not at
    // construction.
    CCachedSetting<BoolSetting> m_bNewOnAddress{Settings::NewOnAddress};
    CCachedSetting<BoolSetting> m_bToolbarLock{Settings::ToolbarLock};
    CCachedSetting<IntSetting> m_nFontSize{Settings::FontSize};
    QStringList m_astrSearchWords;
    int m_nFindWord = 0;
    std::unique_ptr<CFullScreenBars> m_pFullScreenBars;
    // Set before OnClose runs, so that code called during the close can tell it from an ordinary
    // one.
    bool m_closingQuietly = false;

    // Owned as Qt children
    CMainStatusBar* m_wndStatusBar;
    // Made without a parent; it becomes a child when CreateMenuBar puts it in the menu bar's
    // corner.
    CBusyAnimation* m_wndAnimate;
    CXTFlatComboBox* m_pAddressBox;
    // Typed addresses are stored a moment after each, so that a crash or a kill keeps them.
    QTimer m_typedUrlsSaver;
    CPageTabStrip* m_wndTabStrip;
    CPageHostView* m_wndView;
    CSideBar* m_wndSideBar = nullptr;
    // Null while there is no editor, so test it before use, as closeEvent does.
    CEditBoxDlg* m_pEditBoxDlg = nullptr;
    CSearchBox* m_pSearchBox = new CSearchBox;
    CProxySwitcher* m_pProxySwitcher = nullptr;
    CAnalyzeBar* m_pAnalyzeBar = nullptr;
    QPointer<CPingDlg> m_pPingDlg;
    // CreateBands makes this bar first, and PlaceTabStrip relies on it to learn whether bars may
    // be moved.
    CCommandToolBar* m_wndToolBar = nullptr;
    CCommandToolBar* m_wndSearchBar = nullptr;
    CCommandToolBar* m_wndAddressBar = nullptr;
    CCommandToolBar* m_wndGotoBar = nullptr;
    QToolBar* m_wndTabBand = nullptr;
};
