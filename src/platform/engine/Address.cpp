#include "platform/engine/Address.h"

#include <QDir>
#include <QRegularExpression>

QUrl ResolveAddress(const QString& text)
{
    const QString address = text.trimmed();
    if (address.isEmpty())
        return QUrl(BlankAddress);
    if (address.startsWith("~/"))
        return QUrl::fromLocalFile(QDir::homePath() + address.sliced(1));
    return QUrl::fromUserInput(address);
}

bool NeedsNetwork(const QUrl& url)
{
    static const QStringList schemes{"http", "https", "ws", "wss", "ftp"};
    return schemes.contains(url.scheme());
}

QString WithoutPassword(const QString& address)
{
    // A typed address may lack its scheme, and a "://" further on belongs to a query.
    static const QRegularExpression scheme(R"(\A\s*[A-Za-z][A-Za-z0-9+.-]*://)");
    const QRegularExpressionMatch match = scheme.match(address);
    if (!match.hasMatch() && ResolveAddress(address).password().isEmpty())
        return address;
    const qsizetype start = match.hasMatch() ? match.capturedEnd() : 0;
    // The engine ends the authority at a backslash too.
    qsizetype end = start;
    while (end < address.size() && !QStringView(u"/?#\\").contains(address[end]))
        ++end;
    const qsizetype at = QStringView(address).first(end).lastIndexOf('@');
    const qsizetype colon = address.indexOf(':', start);
    if (at < start || colon < 0 || colon > at)
        return address;
    return address.first(colon) + address.sliced(at);
}
