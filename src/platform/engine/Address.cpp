/*
 * Cleans typed text, resolves it to a URL, and cuts a password out of an address. Resolving starts
 * from the cleaned text. The password is cut from the text as written, and resolving serves there
 * only to tell whether an address without a scheme holds one.
 */
#include "platform/engine/Address.h"

#include <QDir>
#include <QRegularExpression>

QString CleanAddressText(const QString& text)
{
    QString address = text;
    address.removeIf(
        [](QChar character) { return character == '\t' || character == '\n' || character == '\r'; });
    const auto isEdge = [](QChar character) { return character.unicode() <= ' ' || character.isSpace(); };
    qsizetype first = 0;
    while (first < address.size() && isEdge(address[first]))
        ++first;
    // Bounded by `first`, so blank text ends as an empty slice.
    qsizetype end = address.size();
    while (end > first && isEdge(address[end - 1]))
        --end;
    return address.sliced(first, end - first);
}

QUrl ResolveAddress(const QString& text)
{
    const QString address = CleanAddressText(text);
    if (address.isEmpty())
        return QUrl(BlankAddress);
    // Only the tilde is cut: "~/a" keeps its slash after the home path.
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
    // The last "@" counts, as a password may hold one itself. Without any, `at` is -1 and so below
    // `start`.
    const qsizetype at = QStringView(address).first(end).lastIndexOf('@');
    const qsizetype colon = address.indexOf(':', start);
    if (at < start || colon < 0 || colon > at)
        return address;
    return address.first(colon) + address.sliced(at);
}
