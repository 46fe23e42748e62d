#include "common/ServiceList.h"

#include "platform/desktop/Files.h"
#include "platform/desktop/Folders.h"
#include "platform/engine/Address.h"

#include <QUrl>

namespace {

// Room for the entries of the longest menu, each with a long template.
constexpr qsizetype ServiceListHead = 1 << 20;

} // namespace

std::optional<ServiceList> ReadServiceList(const QString& file, qsizetype most)
{
    const auto lines = ReadLineHead(Folders::ProgramFile(file), ServiceListHead);
    if (!lines)
        return std::nullopt;

    ServiceList entries;
    int separators = 0;
    for (const QString& line : *lines) {
        if (entries.size() >= most)
            break;
        if (const qsizetype bar = line.indexOf('|'); bar > 0)
            entries.append({line.first(bar), line.sliced(bar + 1), std::exchange(separators, 0)});
        else
            ++separators;
    }
    entries.separatorsAfter = separators;
    return entries;
}

std::optional<ServiceEntry> ReadServiceEntry(const QString& file, qsizetype number)
{
    const ServiceList entries = ReadServiceList(file, number + 1).value_or(ServiceList());
    return number >= 0 && number < entries.size() ? std::optional(entries[number]) : std::nullopt;
}

namespace {

// The engine decodes a script's address before it runs it, so encoded words would come back as code.
// Every character but letters, digits and blanks is written as a string escape, which ends no string.
QString AsScriptStringContent(const QString& text)
{
    QString escaped;
    for (const QChar character : text) {
        if (character.isLetterOrNumber() && character.unicode() < 0x80)
            escaped += character;
        else
            escaped += QString("\\u%1").arg(character.unicode(), 4, 16, QChar('0'));
    }
    return QUrl::toPercentEncoding(escaped);
}

bool IsInsideString(const QString& script)
{
    QChar quote;
    for (qsizetype i = 0; i < script.size(); ++i) {
        const QChar character = script[i];
        if (quote.isNull() && (character == '\'' || character == '"' || character == '`'))
            quote = character;
        else if (!quote.isNull() && character == '\\')
            ++i;
        else if (character == quote)
            quote = {};
    }
    return !quote.isNull();
}

QString WithScriptKeywords(const QString& address, const QString& searchText)
{
    constexpr QLatin1StringView Placeholder("{keywords}");
    const QString content = AsScriptStringContent(searchText);
    QString filled;
    qsizetype from = 0;
    for (qsizetype at = address.indexOf(Placeholder); at >= 0; at = address.indexOf(Placeholder, from)) {
        filled += address.sliced(from, at - from);
        // A template that leaves the words outside quotes still gets a string.
        filled +=
            IsInsideString(QUrl::fromPercentEncoding(filled.toUtf8())) ? content : "%22" + content + "%22";
        from = at + Placeholder.size();
    }
    return filled + address.sliced(from);
}

} // namespace

QString WithKeywords(QString address, const QString& searchText)
{
    if (address.startsWith("javascript:", Qt::CaseInsensitive))
        return WithScriptKeywords(address, searchText);
    return address.replace("{keywords}", QUrl::toPercentEncoding(searchText));
}

// In a query, the page's own "&" and "#" would end the value. Services that take the address as their
// path want it as it is.
QString WithUrl(const QString& address, const QString& typedAddress)
{
    const QString pageAddress = WithoutPassword(typedAddress);
    constexpr QLatin1StringView Placeholder("{url}");
    const QString beforeFragment = address.section('#', 0, 0);
    QString path = beforeFragment.section('?', 0, 0);
    QString query = beforeFragment.sliced(path.size());
    QString fragment = address.sliced(beforeFragment.size());
    return path.replace(Placeholder, pageAddress) +
           query.replace(Placeholder, QUrl::toPercentEncoding(pageAddress)) +
           fragment.replace(Placeholder, pageAddress);
}
