// The main window. It owns the bars and the page host view, and is the target of every command.
// Its handlers are grouped by topic in the files WMain*.cpp.
#pragma once

#include "common/AddressCompletion.h"
#include "common/Settings.h"
#include "common/ShellServices.h"
#include "platform/kit/BusyAnimation.h"
#include "platform/kit/CommandRouter.h"
#include "platform/kit/CommandToolBar.h"
#include "shell/controls/XTFlatComboBox.h"
#include "shell/frame/MainStatusBar.h"
#include "shell/pages/ClosedPageRing.h"
#include "shell/pages/PageHostView.h"
#include "shell/pages/PageTabStrip.h"

#include <QMainWindow>

class CWMain : public QMainWindow, public ShellServices
{
    Q_OBJECT

public:
    CWMain();
    ~CWMain() override;

    // Builds the bars and opens the start-up pages.
    void OnCreate();
    void ShowAtStartup();

    // As the close box, but without any dialog.
    void CloseQuietly();

    // A second start has handed over a name to open, which may be empty.
    void OnOpenRequest(const QString& name);

    CCommandRouter& Router() { return m_router; }
    CPageHostView& View() const { return *m_wndView; }
    CPageTabStrip& TabStrip() const { return *m_wndTabStrip; }
    CMainStatusBar& StatusBar() const { return *m_wndStatusBar; }
    CXTFlatComboBox& AddressBox() const { return *m_pAddressBox; }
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
    bool IsUserTypingAddress() const;
    void OnFocusAddressBar();

Q_SIGNALS:
    void Closed();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // WMain.cpp
    void BindCommands();
    void LoadFrameSettings();
    void OnClose();
    void OnUpdateMemoryPane();

    // WMainFavorites.cpp
    void BindFavoritesCommands();
    void FillFavoritesMenu(CCommandMenu& menu);
    void OnFavorite(CommandId id);

    // WMainBars.cpp
    void CreateMenuBar();
    void CreateBands();
    CCommandToolBar* AddBand(const QString& name, const QList<CommandId>& buttons);
    void PlaceTabStrip();
    void RestoreLayout();
    void SaveLayout() const;
    QMenu* createPopupMenu() override;
    void BindBarCommands();
    QWidget* BarOf(CommandId viewCommand) const;
    void OnViewBar(CommandId id);
    CommandState OnUpdateViewBar(CommandId id) const;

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

    CCommandTarget m_commands;
    CCommandRouter m_router;
    ClosedPageRing m_closedPages;
    AddressCompletion m_completion;
    CCachedSetting<BoolSetting> m_bNewOnAddress{Settings::NewOnAddress};
    bool m_closingQuietly = false;

    // Owned as Qt children
    CMainStatusBar* m_wndStatusBar;
    CBusyAnimation* m_wndAnimate;
    CXTFlatComboBox* m_pAddressBox;
    CPageTabStrip* m_wndTabStrip;
    CPageHostView* m_wndView;
    CCommandToolBar* m_wndToolBar = nullptr;
    CCommandToolBar* m_wndSearchBar = nullptr;
    CCommandToolBar* m_wndAddressBar = nullptr;
    CCommandToolBar* m_wndGotoBar = nullptr;
    QToolBar* m_wndTabBand = nullptr;
};
