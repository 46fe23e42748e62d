/*
 * Passes the events of one browser control on to its tab and to the frame around it. The tab's
 * image and title follow the page whether or not it is on show, but the frame's address, caption,
 * status text and progress change only while IsCurrent() holds, and ShowInFrame catches up on
 * address, caption and security when the page comes to the front. Lock, failure and pending pop-up
 * share the one field m_nState, so a locked page records neither of the other two. Titles reach
 * the screen through m_titleShown, and commands that wait for the document announce themselves
 * through m_waitingNotice.
 */
#include "shell/pages/WebBrowser2.h"

#include "platform/engine/PageEditing.h"
#include "platform/engine/PageText.h"
#include "platform/kit/PlainText.h"
#include "shell/app/BrowserApp.h"
#include "shell/frame/WMain.h"
#include "shell/pages/PopupRules.h"

namespace {

constexpr int TitleIntervalMs = 250;

// The match is case-sensitive. "about:" counts only at the start, the other marks anywhere, so a
// sentence that quotes a full address passes too.
bool NamesAddress(const QString& statusText)
{
    return statusText.startsWith("about:") || statusText.contains("://") || statusText.contains("mailto:") ||
           statusText.contains("javascript:");
}

} // namespace

CWebBrowser2::CWebBrowser2(CWMain& frame, CPageHostView& view)
    : CBrowserControl(&view), m_frame(frame), m_view(view),
      m_titleShown(TitleIntervalMs, [this] { ShowTitle(); })
{
    connect(this, &CBrowserControl::BeforeNavigate2, this, &CWebBrowser2::OnBeforeNavigate2);
    connect(this, &CBrowserControl::NavigateComplete2, this, &CWebBrowser2::OnNavigateComplete2);
    connect(this, &CBrowserControl::NavigateError, this, &CWebBrowser2::OnNavigateError);
    connect(this, &CBrowserControl::DocumentComplete, this, &CWebBrowser2::OnDocumentComplete);
    connect(this, &CBrowserControl::LocationChange, this, &CWebBrowser2::OnLocationChange);
    connect(this, &CBrowserControl::TitleChange, this, &CWebBrowser2::OnTitleChange);
    connect(this, &CBrowserControl::StatusTextChange, this, &CWebBrowser2::OnStatusTextChange);
    connect(this, &CBrowserControl::ProgressChange, this, &CWebBrowser2::OnProgressChange);
    connect(this, &CBrowserControl::SetSecureLockIcon, this, &CWebBrowser2::OnSetSecureLockIcon);
    connect(this, &CBrowserControl::NewWindow2, this, &CWebBrowser2::OnNewWindow2);
    connect(this, &CBrowserControl::DownloadsRefused, this, [this](int count) {
        if (IsCurrent())
            m_frame.SetStatusText(tr("This page tried to download %n more files.", nullptr, count));
    });
    // The user must see which page asks, and can close it from its tab.
    connect(this, &CBrowserControl::DialogOpening, this, [this] {
        if (!IsCurrent())
            m_view.SelectPage(m_nIndex);
    });

    // A page that answers at once is not worth a word.
    constexpr int NoticeDelayMs = 500;
    m_waitingNotice.setSingleShot(true);
    m_waitingNotice.setInterval(NoticeDelayMs);
    connect(&m_waitingNotice, &QTimer::timeout, this, &CWebBrowser2::ShowWaiting);
    connect(this, &CBrowserControl::ScriptsAnswered, this, [this] {
        m_waitingNotice.stop();
        // The set is emptied first, whether or not the page is current. The status text is cleared
        // only if it is still the waiting notice, so that a text which has replaced it stays.
        if (!std::exchange(m_waitingCommands, {}).isEmpty() && IsCurrent() &&
            m_frame.StatusBar().Pane(CMainStatusBar::TextPane).Text() == WaitingText())
            m_frame.SetStatusText({});
    });
}

QString CWebBrowser2::WaitingText()
{
    return tr("Waiting for the busy page. The command runs once.");
}

void CWebBrowser2::WaitFor(CommandId id)
{
    // A command chosen twice is held once. A running timer is not restarted, so later commands do
    // not put off the notice for the first one.
    m_waitingCommands.insert(id);
    if (!m_waitingNotice.isActive())
        m_waitingNotice.start();
}

void CWebBrowser2::ShowWaiting()
{
    if (IsCurrent() && !m_waitingCommands.isEmpty())
        m_frame.SetStatusText(WaitingText());
}

bool CWebBrowser2::IsCurrent() const
{
    return m_nIndex == m_view.CurrentIndex();
}

// A page that has started to load may still report about:blank, and so does a pop-up that its opener
// writes into. Reusing either would drop its content.
bool CWebBrowser2::IsBlank() const
{
    return !IsNavigating() && !m_isPopup && GetLocationURL() == BlankAddress;
}

void CWebBrowser2::SetLocked(bool locked)
{
    // The lock overwrites the earlier state and unlocking does not bring it back: a failed page
    // that is locked and unlocked ends up normal.
    m_nState = locked ? PageStateLocked : PageStateNormal;
    m_frame.SetTabImage(locked ? TabImageLocked : TabImageViewed, m_nIndex);
}

void CWebBrowser2::HighlightWords(const QStringList& words, const QString& backgroundColor,
                                  const QString& name)
{
    PageText::Highlight(GetDocument(), words, backgroundColor, name);
}

void CWebBrowser2::RemoveHighlight()
{
    PageText::RemoveHighlight(GetDocument());
}

void CWebBrowser2::FindNext(const QString& word)
{
    PageText::FindNextWord(GetDocument(), word);
}

void CWebBrowser2::ToggleDesignMode()
{
    ::ToggleDesignMode(GetDocument(), this, [this](bool isOn) {
        // The answer arrives in this callback, so m_inDesignMode keeps its old value until then.
        m_inDesignMode = isOn;
        m_frame.InvalidateStates();
    });
}

bool CWebBrowser2::IsInDesignMode()
{
    // One question is open at a time; calls made meanwhile return the last known answer. Only a
    // changed answer invalidates the states, so a caller that asks again at each refresh settles
    // once the answer stays the same.
    if (!std::exchange(m_askingDesignMode, true)) {
        ReadDesignMode(GetDocument(), this, [this](bool isOn) {
            m_askingDesignMode = false;
            if (std::exchange(m_inDesignMode, isOn) != isOn)
                m_frame.InvalidateStates();
        });
    }
    return m_inDesignMode;
}

void CWebBrowser2::ShowInFrame()
{
    // A page that is still loading or has failed keeps its image, since being looked at changes
    // neither.
    if (!IsNavigating() && m_nState != PageStateFailed)
        SetTabImageUnlessLocked(TabImageViewed);
    m_frame.SetAddressText(ShownAddress());
    m_frame.SetCaption(m_strTitle);
    // Level changes were ignored while the page was in the background, so the present level is
    // applied now.
    OnSetSecureLockIcon(GetSecurityLevel());
    m_frame.InvalidateStates();
}

void CWebBrowser2::OnBeforeNavigate2()
{
    if (!IsLocked())
        m_nState = PageStateNormal;
    SetTabImageUnlessLocked(TabImageLoading);
    if (IsCurrent()) {
        // A click in the page being left must not let the next page open a window; OnNewWindow2
        // relies on the last click.
        m_view.ForgetLastClick();
        m_frame.InvalidateStates();
    }
}

// The asking flag must be cleared here: left set by a lost answer, it would keep IsInDesignMode
// from ever asking again. A blank page sends the user to the address bar, and other pages take the
// focus unless it is already somewhere inside the view.
void CWebBrowser2::OnNavigateComplete2()
{
    // A question to the document before this one may go unanswered.
    m_inDesignMode = m_askingDesignMode = false;
    if (IsCurrent()) {
        const QString address = GetLocationURL();
        m_frame.SetAddressText(address);
        if (address == BlankAddress)
            m_frame.OnFocusAddressBar();
        else if (!m_view.isAncestorOf(m_frame.focusWidget()))
            setFocus();
    }
    SetTabImageUnlessLocked(TabImageNavigated);
}

// A text that is no address leaves the last page in the engine, but the user must see what failed.
void CWebBrowser2::OnNavigateError()
{
    // OnDocumentComplete reads this state to choose the failed image; until then the tab shows the
    // loading one.
    if (!IsLocked())
        m_nState = PageStateFailed;
    SetTabImageUnlessLocked(TabImageLoading);
    if (!UnopenedAddress().isEmpty()) {
        m_strTitle = SingleLine(UnopenedAddress());
        // Shown without waiting for the interval. OnTitleChange drops titles as long as there is
        // an unopened address, so the engine's title cannot replace this one.
        m_titleShown.CallNow();
    }
}

QString CWebBrowser2::ShownAddress() const
{
    return UnopenedAddress().isEmpty() ? GetLocationURL() : UnopenedAddress();
}

void CWebBrowser2::OnDocumentComplete()
{
    theApp->OnPageLoaded();
    // The state is tested before the image is chosen, so a completed document does not hide an
    // earlier failure.
    if (m_nState == PageStateFailed)
        SetTabImageUnlessLocked(TabImageFailed);
    else
        SetTabImageUnlessLocked(IsCurrent() ? TabImageViewed : TabImageLoaded);
    if (IsCurrent())
        m_frame.InvalidateStates();
}

void CWebBrowser2::OnLocationChange()
{
    // Nothing is lost for a background page, because ShowInFrame reads the address afresh.
    if (!IsCurrent())
        return;
    if (!m_frame.IsUserTypingAddress())
        m_frame.SetAddressText(ShownAddress());
    m_frame.InvalidateStates();
}

// The title on show follows the page's at once, then at most once an interval, and ends as the last one.
void CWebBrowser2::OnTitleChange(const QString& title)
{
    // The last page's, from behind the failure.
    if (title.isEmpty() || !UnopenedAddress().isEmpty())
        return;
    // A title without visible characters would leave the tab looking empty, so the address stands
    // in.
    m_strTitle = ShowsNothing(title) ? GetLocationURL() : title;
    // The gate may run ShowTitle later, which then reads m_strTitle, so titles overtaken in
    // between are skipped.
    m_titleShown.Request();
}

void CWebBrowser2::ShowTitle()
{
    // A pending pop-up keeps the caption made from the clicked element on its tab until it has a
    // title other than the blank address. The state ends with its first navigation, in
    // OnBeforeNavigate2.
    if (m_nState != PageStatePopupPending || m_strTitle.compare(BlankAddress, Qt::CaseInsensitive) != 0)
        m_frame.TabStrip().SetItemText(m_nIndex, m_strTitle);
    if (IsCurrent())
        m_frame.SetCaption(m_strTitle);
}

void CWebBrowser2::OnStatusTextChange(const QString& text)
{
    // With status texts turned off, those that name an address still pass, so the user can see
    // where a link leads.
    if (IsCurrent() && (!theApp->m_bNoStatusText || NamesAddress(text)))
        m_frame.SetStatusText(text);
}

void CWebBrowser2::OnProgressChange(int progress, int maximum)
{
    if (IsCurrent())
        m_frame.SetProgress(progress, maximum);
}

void CWebBrowser2::OnSetSecureLockIcon(int level)
{
    if (!IsCurrent())
        return;
    if (IsBlank())
        m_frame.StatusBar().ShowNoSecurity();
    else
        m_frame.StatusBar().ShowSecurity(level);
}

void CWebBrowser2::OnNewWindow2(NewWindowRequest& request)
{
    QString elementText = request.linkText;
    // With the blocker on, a user command passes and a script's request is refused. Anything else
    // needs a last click in the current page on an element that opens windows. A refusal returns
    // with request.target untouched.
    if (g_bKillPopup && request.cause != NewWindowRequest::Cause::UserCommand) {
        const auto& clicked = m_view.LastClicked();
        if (request.cause == NewWindowRequest::Cause::Script || !IsCurrent() || !clicked ||
            !clicked->opensWindows)
            return;
        // The text is taken before the click is forgotten, since `clicked` may refer to the view's
        // own record. Forgetting it means one click pays for one window only.
        elementText = clicked->text;
        m_view.ForgetLastClick();
    }

    const QString caption = PopupCaption(elementText);
    CWebBrowser2& page = m_view.AddPage(OpenBehind, caption);
    page.m_strTitle = caption;
    page.m_nState = PageStatePopupPending;
    // Unlike the pending state, this mark outlasts navigation, so IsBlank never offers a pop-up
    // for reuse.
    page.m_isPopup = true;
    // The page can be current although it was opened behind. AddPage ran before m_strTitle was
    // set, so the frame needs the caption now.
    if (page.IsCurrent())
        m_frame.SetCaption(caption);
    request.target = &page;
}

void CWebBrowser2::SetTabImageUnlessLocked(TabImage image)
{
    if (!IsLocked())
        m_frame.SetTabImage(image, m_nIndex);
}
