/*
 * Connects browser controls to the frame by giving them a drop target and answering their script
 * errors, messages and requests to add a favourite. Several controls can share one site, and with
 * it one drop target and one error box. The global silent switch turns error boxes into status
 * text and also suppresses certain messages.
 */
#include "shell/pages/CustomControlSite.h"

#include "common/Drops.h"
#include "platform/kit/Dialogs.h"
#include "platform/kit/PlainText.h"
#include "shell/app/BrowserApp.h"
#include "shell/frame/WMain.h"

namespace {

constexpr qsizetype LongestShownText = 400;

} // namespace

void CCustomControlSite::Host(CBrowserControl& control)
{
    control.SetDropHandler(&m_dropTarget);
    connect(&control, &CBrowserControl::ScriptError, this, &CCustomControlSite::OnScriptError);
    connect(&control, &CBrowserControl::MessageShowing, this, &CCustomControlSite::OnMessageShowing);
    // The signal does not say which control sent it, so the lambda adds it. The reference cannot
    // outlive its control, because the connection ends with the sender.
    connect(&control, &CBrowserControl::AddFavoriteCalled, this,
            [this, &control](const QString& address, const QString& title) {
                OnAddFavorite(control, address, title);
            });
}

void CCustomControlSite::OnScriptError(const QString& message, const QString& source, int line)
{
    // In silent mode an error reaches only the status bar. Otherwise errors are dropped while a
    // box exists; the QPointer turns null when the box is deleted, and the next error is shown
    // again.
    if (g_bSilent) {
        m_frame.SetStatusText("Script Error!");
    } else if (!m_errorBox) {
        // Not modal, or a page that fails again and again would keep the user from closing it.
        m_errorBox = PostNotice(&m_frame, tr("A script of the page has failed.\n\n%1\n%2, line %3")
                                              .arg(SingleLine(message.left(LongestShownText)),
                                                   source.left(LongestShownText), QString::number(line)));
    }
}

void CCustomControlSite::OnMessageShowing(const QString& text, bool& suppress)
{
    // The answer goes back to the emitter through the reference, so this slot must run directly,
    // before the emit returns.
    suppress = g_bSilent && text.contains(" ActiveX ");
    if (suppress)
        m_frame.SetStatusText("ActiveX Denied!");
}

// A script among the favourites would run in whatever page is current when it is chosen.
void CCustomControlSite::OnAddFavorite(CBrowserControl& control, const QString& address, const QString& title)
{
    if (!IsScriptAddress(address))
        m_frame.View().AddFavorite(address, title, qobject_cast<CWebBrowser2*>(&control));
}
