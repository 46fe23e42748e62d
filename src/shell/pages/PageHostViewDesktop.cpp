#include "common/CommandIds.h"
#include "platform/desktop/DefaultBrowser.h"
#include "platform/desktop/Profile.h"
#include "platform/engine/PageFacts.h"
#include "platform/engine/PageLinks.h"
#include "platform/kit/Dialogs.h"
#include "shell/pages/PageHostView.h"
#include "tools/mail/Mailto.h"
#include "tools/mail/PageMailer.h"

namespace {

constexpr StringSetting OldShell{"Settings", "oldshell"};
// The earlier handler of each type that the registration took, by type.
constexpr auto OldHandlersSection = "oldhandlers";

QStringList CollectMailtoLinks(const QList<PageLink>& links)
{
    QStringList addresses;
    for (const PageLink& link : links) {
        if (link.address.startsWith("mailto:"))
            addresses.append(link.address);
    }
    return addresses;
}

} // namespace

void CPageHostView::BindDesktopCommands()
{
    BindPageCommand(Cmd::SendPage, &CPageHostView::OnSendPage);
    m_commands.Bind(Cmd::SendLink, this, &CPageHostView::OnSendLink);
    BindPageCommand(Cmd::TellFriend, &CPageHostView::OnTellFriend);
    m_commands.Bind(Cmd::DefaultBrowser, this, &CPageHostView::OnDefaultBrowser);
}

void CPageHostView::OnSendPage()
{
    if (!m_mailer)
        m_mailer = std::make_unique<CPageMailer>(this);
    // The engine names a page without a title by its address, which would make a poor file name.
    ReadPageFacts(CurrentPage().GetDocument(), this,
                  [this, document = CurrentPage().GetDocument(),
                   address = CurrentPage().GetLocationURL()](const std::optional<PageFacts>& facts) {
                      m_mailer->SendPage(document, address, facts ? facts->ownTitle : QString());
                  });
}

void CPageHostView::OnSendLink()
{
    LaunchMailto(LinkMail(CurrentPage().GetLocationURL(), CurrentPage().GetLocationName()), this);
}

void CPageHostView::OnTellFriend()
{
    ReadPageLinks(CurrentPage().GetDocument(), this, [this](const QList<PageLink>& links) {
        qsizetype leftOut = 0;
        LaunchMailto(InvitationMail(CollectMailtoLinks(links), &leftOut), this);
        if (leftOut > 0)
            PostMessage(this, LeftOutRecipientsText(leftOut), QMessageBox::Information);
    });
}

void CPageHostView::OnDefaultBrowser()
{
    if (!AskYesNo(this,
                  tr("Web pages and HTML files will then open in Wayfarer Browser. The desktop's settings "
                     "for default applications can restore the previous browser.\n\n"
                     "Make Wayfarer Browser the default browser?")))
        return;

    const QMap<QString, QString> previous = DefaultBrowser::OtherHandlers();
    if (previous.contains("text/html"))
        Profile::Write(OldShell, previous.value("text/html"));
    Profile::Section kept = Profile::ReadSection(Store::Profile, OldHandlersSection);
    kept.insert(previous);
    Profile::ReplaceSection(Store::Profile, OldHandlersSection, kept);
    if (QString error; !DefaultBrowser::Register(error))
        ShowMessage(this, tr("The default browser could not be changed.\n%1").arg(error));
}
