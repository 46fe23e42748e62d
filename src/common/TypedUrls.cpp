/*
 * Keeps the addresses as values url1, url2 and so on in one section of the web store. Save
 * replaces that section, and Load reads it up to the first missing number.
 */
#include "common/TypedUrls.h"

#include "platform/engine/WebSettings.h"

namespace {

constexpr qsizetype MostStored = 24;

QString NameOf(qsizetype number)
{
    return "url" + QString::number(number);
}

} // namespace

QStringList TypedUrls::Load()
{
    const Profile::Section values = Profile::ReadSection(Store::Web, WebSettings::TypedUrlsSection);
    QStringList addresses;
    for (qsizetype number = 1; values.contains(NameOf(number)); ++number)
        addresses.append(values[NameOf(number)]);
    addresses.removeAll(QString());
    return addresses;
}

void TypedUrls::Save(const QStringList& addresses)
{
    Profile::Section values;
    for (const QString& address : addresses.mid(0, MostStored)) {
        // Numbers follow the addresses kept, not their positions: a gap left by an empty one would
        // make Load stop there.
        if (!address.isEmpty())
            values.insert(NameOf(values.size() + 1), address);
    }
    Profile::ReplaceSection(Store::Web, WebSettings::TypedUrlsSection, values);
}

bool TypedUrls::Contains(const QStringList& addresses, const QString& address)
{
    // For "host/" the twin is "host", and for "host" it is "host/".
    const QString twin = address.endsWith('/') ? address.chopped(1) : address + '/';
    return addresses.contains(address, Qt::CaseInsensitive) || addresses.contains(twin, Qt::CaseInsensitive);
}
