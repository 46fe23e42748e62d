// One open page. It keeps its tab, and the frame while it is the current page, in step with its control.
#pragma once

#include "platform/engine/BrowserControl.h"
#include "platform/kit/Command.h"
#include "platform/kit/IntervalGate.h"
#include "shell/pages/PageState.h"

#include <QSet>
#include <QTimer>

class CPageHostView;
class CWMain;

class CWebBrowser2 : public CBrowserControl
{
    Q_OBJECT

public:
    CWebBrowser2(CWMain& frame, CPageHostView& view);

    // Its place among the pages, and of its tab among the tabs.
    int Index() const { return m_nIndex; }
    void SetIndex(int index) { m_nIndex = index; }

    const QString& Title() const { return m_strTitle; }
    PageState State() const { return m_nState; }
    bool IsLocked() const { return m_nState == PageStateLocked; }
    bool IsCurrent() const;
    bool IsBlank() const;

    void SetLocked(bool locked);

    // Marks the words in place of those marked before.
    void HighlightWords(const QStringList& words, const QString& backgroundColor, const QString& name);
    void RemoveHighlight();
    void FindNext(const QString& word);

    void ToggleDesignMode();
    // As the page said when last asked; each call asks again, and the states are refreshed when the page's
    // answer differs, since its own scripts may change it.
    bool IsInDesignMode();

    // The page has become the current one: the frame shows its address, caption and security.
    void ShowInFrame();

    // A command that has asked the document waits for its answer; chosen again meanwhile, it only says so.
    bool IsWaitingFor(CommandId id) const { return m_waitingCommands.contains(id); }
    void WaitFor(CommandId id);
    void ShowWaiting();

private:
    void OnBeforeNavigate2();
    void OnNavigateComplete2();
    void OnNavigateError();
    QString ShownAddress() const;
    void OnDocumentComplete();
    void OnLocationChange();
    void OnTitleChange(const QString& title);
    void OnStatusTextChange(const QString& text);
    void OnProgressChange(int progress, int maximum);
    void OnSetSecureLockIcon(int level);
    void OnNewWindow2(NewWindowRequest& request);

    void SetTabImageUnlessLocked(TabImage image);
    static QString WaitingText();
    void ShowTitle();

    CWMain& m_frame;
    CPageHostView& m_view;
    QString m_strTitle = BlankAddress;
    PageState m_nState = PageStateNormal;
    int m_nIndex = -1;
    bool m_isPopup = false;
    bool m_inDesignMode = false;
    bool m_askingDesignMode = false;
    QSet<CommandId> m_waitingCommands;
    QTimer m_waitingNotice;
    // A page may change its title all the time, and every caption costs the desktop dear.
    CIntervalGate m_titleShown;
};
