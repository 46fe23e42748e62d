#include "shell/app/BrowserApp.h"
#include "shell/frame/Menus.h"
#include "shell/frame/WMain.h"
#include "shell/pages/PageHostView.h"

#include <QKeyEvent>

void CPageHostView::WatchInput(CWebBrowser2& page)
{
    connect(&page, &CWebBrowser2::ElementClicked, this, [this, &page](const ClickedElement& element) {
        if (g_bKillPopup && page.IsCurrent()) {
            m_pLastClicked = element;
            m_clickExpiry.start();
        }
    });
    connect(&page, &CWebBrowser2::ClickForgotten, this, &CPageHostView::ForgetLastClick);
    connect(&page, &CWebBrowser2::FormSubmittedByKey, this, [] { theApp->PlaySound(Sound::New); });
    connect(&page, &CWebBrowser2::PageMenuOpening, this,
            [this](QMenu& menu) { m_frame.Router().AddCommands(menu, Menus::Page()); });
    page.installEventFilter(this);
}

// Before a key runs a command, it is offered to the focused widget and then to those around it.
bool CPageHostView::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride || !PreTranslateMessage(*static_cast<QKeyEvent*>(event)))
        return false;
    event->accept();
    return true;
}

// Whether a key is the page's own, though a command has it too. Pages listen for the editing keys, and
// close their own dialogs on Escape.
bool CPageHostView::PreTranslateMessage(const QKeyEvent& key) const
{
    if (key.key() == Qt::Key_Escape)
        return !m_pages.isEmpty() && !CurrentPage().IsNavigating();

    using enum QKeySequence::StandardKey;
    return std::ranges::any_of(std::array{Copy, Cut, Paste, SelectAll, Undo, Redo},
                               [&key](auto standardKey) { return key.matches(standardKey); });
}
