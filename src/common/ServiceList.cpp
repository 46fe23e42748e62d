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
    bool separated = false;
    for (const QString& line : *lines) {
        if (entries.size() >= most)
            break;
        if (const qsizetype bar = line.indexOf('|'); bar > 0)
            entries.append({line.first(bar), line.sliced(bar + 1), std::exchange(separated, false)});
        else
            separated = true;
    }
    return entries;
}

std::optional<ServiceEntry> ReadServiceEntry(const QString& file, qsizetype number)
{
    const ServiceList entries = ReadServiceList(file, number + 1).value_or(ServiceList());
    return number >= 0 && number < entries.size() ? std::optional(entries[number]) : std::nullopt;
}

QString WithKeywords(QString address, const QString& searchText)
{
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
