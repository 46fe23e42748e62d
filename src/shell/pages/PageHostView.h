// The frame's client area. It owns the open pages, in tab order, and gets every command first.
// Its handlers are grouped by topic in the files PageHostView*.cpp.
#pragma once

#include "common/ShellServices.h"
#include "platform/engine/DownloadControl.h"
#include "platform/kit/CommandTarget.h"
#include "shell/pages/CustomControlSite.h"
#include "shell/pages/WebBrowser2.h"

class CAgentClient;
class CPageMailer;
class CFindDlg;
class CPagePrinter;
class CWMain;
enum class EditAction;

using CPageArray = QList<CWebBrowser2*>;

class CPageHostView : public QWidget
{
    Q_OBJECT

public:
    explicit CPageHostView(CWMain& frame);
    ~CPageHostView() override;

    const CCommandTarget& Commands() const { return m_commands; }

    // From OnCreate() to DestroyPages() there is always a page. The list of pages is saved soon after it
    // changes, so that a crash loses none.
    void OnCreate();
    void SaveSession() const;
    void DestroyPages();

    const CPageArray& Pages() const { return m_pages; }
    int PageCount() const { return static_cast<int>(m_pages.size()); }
    int CurrentIndex() const { return m_nCurrent; }
    CWebBrowser2& CurrentPage() const { return *m_pages[m_nCurrent]; }

    // Returns the new page, or null when the current one was reused.
    CWebBrowser2* OpenPage(const QString& address, OpenFlags flags, const QString& tabText = LoadingTabText);

    // A page that is placed as the user's options say, and is not yet navigated.
    CWebBrowser2& AddPage(OpenFlags flags, const QString& tabText);
    void Navigate(const QString& address);

    // Makes a page the current one, and remembers the one that was.
    void SelectPage(int index);

    // These leave locked pages open.
    void ClosePage(int index);
    void ClosePageAt(int index);
    void CloseAllBut(int index);

    void ReopenClosedPage(int slot);

    // Shows the dialog that adds a favourite, unless it is open already, and returns at once. A page that
    // asks for it is made current first, so that the user sees which one asks.
    void AddFavorite(const QString& address, const QString& title, CWebBrowser2* asker = nullptr);

    // What pages may load and run. Setting stores it, applying tells the engine, and open pages obey once
    // they are refreshed.
    DownloadControl DownloadFlags() const { return m_dwDownloadControl; }
    void SetDownloadFlags(DownloadControl flags);
    void ApplyDownloadFlags();
    void OnRefreshAll();
    // After a change of options: the answers to forms are left alone, since loading one again would send
    // its form again. They take the options at their next load.
    void RefreshForOptions();

    // A new assistant takes the place of the one that there is.
    void CreateAgent(bool greet);
    void SetVoice(const QString& modeId);

    const std::optional<ClickedElement>& LastClicked() const { return m_pLastClicked; }
    void ForgetLastClick() { m_pLastClicked.reset(); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    static constexpr auto CookieFailure = "Cookie edit failed!";

    // PageHostView.cpp: the list of pages
    CWebBrowser2& InsertPage(int index, const QString& tabText);
    void CreateFirstPage();
    void OpenStartupList();
    void OpenStartupPages(const QStringList& addresses, bool isCut);
    void ShowPage(int index);
    void RememberClosedPage(int index);
    void RemovePageWindow(int index);
    void RenumberPages();
    void SaveSessionSoon();
    void BindPageListCommands();
    void OnNewWindow();
    void OnClosePage();
    void OnCloseAll();
    void OnCloseOthers();
    void OnReopenClosed();

    // PageHostViewFavorites.cpp
    void BindFavoritesCommands();
    void OnAddFavorite();
    void OnAddTabToFavorites();
    void OnOrganizeFavorites();
    void OnImportFavorites();
    void OnExportFavorites();

    // PageHostViewDocument.cpp
    void BindDocumentCommands();
    // For a command that asks the current document and acts on the answer: while a busy page keeps it
    // waiting, choosing it again runs nothing more and says why.
    void BindPageCommand(CommandId id, void (CPageHostView::*handler)());
    void OnSave();
    void OnSaveAsHtml();
    void OnSaveCopy();
    void OnDesktopShortcut();
    CPagePrinter& Printer();
    void OnPrint();
    void WatchPrintRequests(CWebBrowser2& page);
    void OnPageSetup();
    void OnPrintPreview();
    void OnProperties();
    void ShowProperties(CWebBrowser2& page);
    void OnViewSource();
    void OnViewText();
    void OnAutoScroll();
    void OnInternetOptions();
    void OnEditTranslateEngines();
    void OnEncoding(CommandId id);
    void FillEncodings(CCommandMenu& menu);

    // PageHostViewDownloads.cpp
    void LoadDownloadFlags();

    // PageHostViewCloning.cpp
    void BindCloningCommands();
    void OnClonePage();
    void OnSaveAllPages();
    void OnScanLinks();

    // PageHostViewDesktop.cpp
    void BindDesktopCommands();
    void OnSendPage();
    void OnSendLink();
    void OnTellFriend();
    void OnDefaultBrowser();

    // PageHostViewSpeech.cpp
    void BindSpeechCommands();
    void DropAgent(const QString& message);
    void SpeakText(const QString& text);
    void OnReadAloud();
    void OnSpeakClipboard();
    void OnShowCharacter();
    void OnStopSpeech();
    CommandState OnUpdateShowCharacter() const;
    CommandState OnUpdateStopSpeech() const;

    // PageHostViewEdit.cpp
    void BindEditCommands();
    void EditAtFocus(EditAction action, const char* slot);
    void OnEditUndo();
    void OnEditRedo();
    void OnEditCut();
    void OnEditCopy();
    void OnEditPaste();
    void OnEditSelectAll();
    void OnFind();
    void OnDesignMode();
    CommandState OnUpdateDesignMode() const;
    void OnEditCookie();

    // PageHostViewInput.cpp
    void WatchInput(CWebBrowser2& page);
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool PreTranslateMessage(const QKeyEvent& key) const;

    // PageHostViewNavigation.cpp
    void BindNavigationCommands();
    void OnGoBack();
    void OnGoForward();
    void OnGoHome();
    void OnStop();
    void OnRefresh();
    void OnStopAll();
    void OnUpOneLevel();
    void OnUpLevel(CommandId id);
    void GoUp(int levels);
    void FillUpLevels(CCommandMenu& menu);
    CommandState OnUpdateUpOneLevel() const;
    CommandState OnUpdateGoBack() const;
    CommandState OnUpdateGoForward() const;

    // PageHostViewOpen.cpp
    void BindOpenCommands();
    void OnNewPageFromClipboard();
    void OnDuplicatePage();
    void OnNewHomePage();
    void OnOpen();
    void OnOpenFiles();
    void OnOpenInIe();
    void OnVisitWebSite();
    void OnCharacterDownloadPage();
    void OnSpeechEngineDownloadPage();

    // PageHostViewTabMenu.cpp
    void BindTabMenuCommands();
    CWebBrowser2* MenuPage() const;
    void OnCloseTab();
    void OnCloseSameDomain();
    void OnCloseAllButThis();
    void OnCloseErrorPages();
    void OnRefreshTab();
    void OnStopTab();
    void OnLockTab();
    CommandState OnUpdateLockTab() const;
    void OnTabProperties();

    CWMain& m_frame;
    CCommandTarget m_commands;
    std::unique_ptr<CAgentClient> m_pAgent;
    std::unique_ptr<CPageMailer> m_mailer;
    CPageArray m_pages;
    int m_nCurrent = 0;
    std::optional<ClickedElement> m_pLastClicked;
    mutable bool m_canGoBack = false;
    mutable bool m_canGoForward = false;
    DownloadControl m_dwDownloadControl;
    CCustomControlSite m_site{m_frame};
    QTimer m_sessionSaver;
    QStringList m_unopenedPages; // of the last exit, beyond those that a start opens; kept for the next
    // The page takes a click back as soon as it has answered it, unless its input ends elsewhere, as in a
    // dialog. Then this does.
    QTimer m_clickExpiry;

    // Made when first used, and owned by the frame
    CFindDlg* m_pFindDlg = nullptr;
    CPagePrinter* m_pPrinter = nullptr;
};
