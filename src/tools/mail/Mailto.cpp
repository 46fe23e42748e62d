#include "tools/mail/Mailto.h"

#include "common/Product.h"
#include "platform/desktop/Programs.h"
#include "platform/kit/Dialogs.h"

#include <QCoreApplication>

namespace {

constexpr QLatin1StringView Scheme("mailto:");
// The system takes no longer argument, and the address goes to the mail program as one.
constexpr qsizetype LongestMailto = 128 * 1024 - 1;

qsizetype EncodedSize(const QString& mailto)
{
    return QUrl(mailto).toEncoded().size();
}
constexpr auto CommentsMailbox = "comments@wayfarer.example";

QString Compose(const QString& recipients, const QString& subject, const QString& body)
{
    return Scheme + recipients + "?subject=" + QUrl::toPercentEncoding(subject) +
           "&body=" + QUrl::toPercentEncoding(body);
}

// A page without a title has its address for one, of which the last part will do.
QString SubjectOf(const QString& address, QString title)
{
    if (address.startsWith("file:"))
        return QUrl(address).toLocalFile();
    if (title.startsWith("file:") || title.startsWith("http:")) {
        if (title.endsWith('/'))
            title.chop(1);
        title = title.section('/', -1).replace(':', '_');
    }
    return title + ".htm";
}

// Encoded anew, so that the page cannot smuggle header fields in, whether it wrote them encoded or not.
QString RecipientOf(const QString& link)
{
    QString recipient = QUrl::fromPercentEncoding(link.mid(Scheme.size()).section('?', 0, 0).toUtf8());
    recipient.removeIf([](QChar character) { return !character.isPrint(); });
    return QUrl::toPercentEncoding(recipient, "@+,");
}

} // namespace

QString LinkMail(const QString& address, const QString& title)
{
    return Compose({}, SubjectOf(address, title),
                   address +
                       "\r\n\r\n\r\n\r\n\r\nWayfarer Browser: Way Farer, Far World, Far Into Tomorrow.\r\n" +
                       Product::MakerAddress("/"));
}

QString CommentsMail()
{
    return Compose(CommentsMailbox, "To Wayfarer Browser Comments",
                   "Hello Lanternforge!\r\n\r\n\r\n[please type your text here]");
}

QString InvitationMail(const QStringList& links, qsizetype* leftOut)
{
    const QString invitation = Compose(
        {}, "Invitation to Wayfarer Browser",
        QString("Hello!\r\n\r\nWayfarer Browser from %1 will give you COOL feelings while surfing the "
                "internet!\r\n\r\nLearn more by visiting\r\n%1\r\n\r\nTo download it right now click "
                "here\r\n%1/download/\r\n\r\n[please type your text here]")
            .arg(Product::MakerAddress({})));
    // The recipients are encoded already, and so count as they stand.
    qsizetype room = LongestMailto - EncodedSize(invitation);
    QString recipients;
    qsizetype taken = 0;
    for (const QString& link : links) {
        const QString recipient = RecipientOf(link) + ';';
        if (recipient.size() > room)
            break;
        room -= recipient.size();
        recipients += recipient;
        ++taken;
    }
    if (leftOut)
        *leftOut = links.size() - taken;
    return invitation.first(Scheme.size()) + recipients + invitation.sliced(Scheme.size());
}

QString LeftOutRecipientsText(qsizetype count)
{
    return QCoreApplication::translate("Mailto",
                                       "Mail addresses that did not fit into the mail were left out: %1.")
        .arg(count);
}

void LaunchMailto(const QString& mailto, QWidget* parent)
{
    if (!CheckMailClient(parent))
        return;
    if (EncodedSize(mailto) > LongestMailto) {
        ShowMessage(parent, SendingFailedText() + '\n' +
                                QCoreApplication::translate(
                                    "Mailto", "The mail is longer than a program can be handed (%1 KB).")
                                    .arg((LongestMailto + 1) / 1024));
        return;
    }
    QString error;
    if (!Programs::Start(Programs::DefaultForScheme("mailto").value_or(Program()), {QUrl(mailto)}, &error))
        ShowMessage(parent, (SendingFailedText() + '\n' + error).trimmed());
}

bool CheckMailClient(QWidget* parent)
{
    const bool found = Programs::DefaultForScheme("mailto").has_value();
    if (!found)
        ShowMessage(parent, QCoreApplication::translate("Mailto", "mail client not found\n"));
    return found;
}

QString SendingFailedText()
{
    return QCoreApplication::translate("Mailto", "The e-mail could not be sent.");
}
