#include "platform/engine/Address.h"

#include <QDir>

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
