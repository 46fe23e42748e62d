#include "common/AddressParts.h"

#include <QUrl>

namespace {

// Each parent repeats most of the address, and a page can give itself one with a million slashes.
constexpr qsizetype MostParents = 100;

} // namespace

QString ServerOf(const QString& address)
{
    const QUrl url(address.trimmed());
    return url.isRelative() ? QString() : url.host(QUrl::FullyEncoded);
}

QString ParentOf(const QString& address)
{
    static const QStringList schemes{"http", "https", "ftp", "file"};
    const QUrl url(address);
    if (!url.isValid() || !schemes.contains(url.scheme()))
        return {};

    // A slash in the query or the fragment separates no folders.
    QString parent = address.section('#', 0, 0).section('?', 0, 0);
    const bool hasTail = parent.size() < address.size();
    if (url.path().size() < 2)
        return hasTail ? parent : QString();
    if (parent.endsWith('/') && !hasTail)
        parent.chop(1);
    return parent.first(parent.lastIndexOf('/') + 1);
}

QStringList ParentsOf(const QString& address)
{
    QStringList parents;
    for (QString parent = ParentOf(address); !parent.isEmpty() && parents.size() < MostParents;
         parent = ParentOf(parent))
        parents.append(parent);
    return parents;
}

bool IsInDomainOf(const QString& address, const QString& site)
{
    if (QUrl(site).isLocalFile())
        return QUrl(address).isLocalFile();
    const QString domain = ServerOf(site);
    return !domain.isEmpty() && ('.' + ServerOf(address)).endsWith('.' + domain);
}
