// A widget that shows one web page and reports what happens to it.
#pragma once

#include "platform/engine/Address.h"
#include "platform/engine/Document.h"
#include "platform/kit/IntervalGate.h"

#include <QWidget>

#include <memory>

class CBrowserControl;
class CEnginePage;
class CEngineView;
class PageDropHandler;
class QLabel;
class QMenu;
class QWebEngineLoadingInfo;
class QWebEngineNewWindowRequest;

enum SecurityLevel
{
    SecurityNone = 0,
    SecurityMixed = 1,
    SecurityEncrypted = 6,
};

// What the user has just clicked, or pressed Enter or Space on. It is forgotten as soon as the page has
// answered the input.
struct ClickedElement
{
    bool opensWindows = false; // a link or a control of the page, which may ask for a window
    QString text;              // of that link or control
};

struct NewWindowRequest
{
    enum class Cause
    {
        Script,      // the page acts by itself
        UserGesture, // the page acts soon after the user's input
        UserCommand, // the user chose an item of our own menu
    };

    Cause cause;
    QString linkText;                  // known for a command only
    CBrowserControl* target = nullptr; // a new control for the window; without one it is refused
};

// A load raises BeforeNavigate2, then NavigateComplete2 or NavigateError or both, then DocumentComplete.
// Frames raise nothing.
class CBrowserControl : public QWidget
{
    Q_OBJECT

public:
    explicit CBrowserControl(QWidget* parent = nullptr);
    ~CBrowserControl() override;

    // The way to be rid of a control: it falls silent at once, and deletes itself when that is safe.
    void Close();
    bool IsClosed() const { return m_closed; }

    void Navigate(const QString& address);
    void GoBack();
    void GoForward();
    void GoHome();
    void Stop();
    void Refresh();
    void SetZoom(double factor);
    void SetDropHandler(PageDropHandler* handler);

    // Nothing while the history cannot be read, as in a window that its opener has just made.
    std::optional<bool> CanGoBack() const;
    std::optional<bool> CanGoForward() const;
    bool IsNavigating() const { return m_phase != Phase::Idle; }
    // Its document is the answer to a form, which a reload would send again.
    bool ShowsFormAnswer() const;

    // The address shown or, until its document arrives, the one that Navigate() was given.
    QString GetLocationURL() const;
    QString GetLocationName() const;
    // After a failed Navigate() of a text that is no address: that text. The page stays where it was.
    const QString& UnopenedAddress() const { return m_unopenedAddress; }
    SecurityLevel GetSecurityLevel() const;

    CDocument GetDocument() { return CDocument(*this); }
    bool HasDocument() const;
    // A window made by a page's script shows nothing until it holds a document of its own.
    bool AwaitsFirstDocument() const { return m_placeholder != nullptr; }

    // Our scripts that the document has not answered yet. A page busy with a script of its own answers none
    // until that ends.
    int UnansweredScripts() const { return m_unansweredScripts; }

    // For the other classes of this folder. A load is started through StartWhenRouted() when the user asks
    // for it.
    CEnginePage& EnginePage() const { return *m_page; }
    void StartWhenRouted(std::function<void()> start);

Q_SIGNALS:
    void BeforeNavigate2();
    void NavigateComplete2();
    void NavigateError();
    void DocumentComplete();

    // Also raised without a load, as when a script or a link moves within the document.
    void LocationChange();
    void TitleChange(const QString& title);
    void StatusTextChange(const QString& text);
    void ProgressChange(int progress, int maximum);
    void SetSecureLockIcon(int level);

    void NewWindow2(NewWindowRequest& request);
    void WindowClosing();
    void PrintRequested();

    void ElementClicked(const ClickedElement& element);
    void ClickForgotten();
    void FormSubmittedByKey();

    void ScriptError(const QString& message, const QString& source, int line);
    void MessageShowing(const QString& text, bool& suppress); // before the page's alert()
    void DialogOpening();                                     // before any dialog that the page asks for
    // Each brings up a modal dialog. A page that calls unasked is heard a few times, in all its frames
    // together, until the user moves it on.
    void AddFavoriteCalled(const QString& address, const QString& title);
    // Downloads that the page started by itself after its last question, which were not offered.
    void DownloadsRefused(int count);

    // A right click on the page's background; the receiver adds the commands that act on a page.
    void PageMenuOpening(QMenu& menu);

    // The document has answered all of our scripts, or has gone with them.
    void ScriptsAnswered();

private:
    friend class CDocument;
    void OnScriptSent() { ++m_unansweredScripts; }
    void OnScriptAnswered();

    static constexpr int UnpromptedFavorites = 5;

    enum class Phase
    {
        Idle,
        Requested,
        Arrived,
    };

    void ConnectPage();
    bool StaysInDocument(const QUrl& url) const;

    void BeginLoad();
    void ShowOwnBlank();
    void OnDocumentArrived();
    void EndLoad(bool failed);
    void ShowFailure(const QString& text);
    void AwaitFirstDocument();
    void OnMaybeCommitted();
    void DeleteSoon();
    void SettleWrittenDocument();
    void ShowRefusal(const QUrl& url);

    void OnLoadingChanged(const QWebEngineLoadingInfo& info);
    void OnReport(const QString& kind, const QJsonObject& details);
    void OnNewWindowRequested(QWebEngineNewWindowRequest& request);
    void OnDialogEnded(bool accepted);
    void ShowContextMenu(const QPoint& point);

    std::unique_ptr<CEnginePage> m_page;
    std::unique_ptr<CEngineView> m_view;
    QLabel* m_failure = nullptr; // covers the view when the engine has no error page to show
    QWidget* m_placeholder = nullptr;
    bool m_settling = false;
    bool m_loadedOwnDocument = false;
    int m_unpromptedFavoritesLeft = UnpromptedFavorites;
    Phase m_phase = Phase::Idle;
    QString m_requestedAddress;
    QString m_unopenedAddress;
    bool m_hoveringLink = false;
    std::function<void()> m_heldStart;
    bool m_unused = true;
    bool m_empty = true;         // no document has come yet, and no error page
    bool m_keepsAddress = false; // the first load was stopped or refused, and the user may want to try again
    bool m_stopped = false;      // by the user, which is no refusal
    bool m_mayPrint = false;     // once for a document, and once for each click
    bool m_failed = false;
    bool m_mixedContent = false;
    bool m_closed = false;
    int m_unansweredScripts = 0;
    CIntervalGate m_locationHeld;
    bool m_deleting = false;
};
