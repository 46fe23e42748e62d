/*
 * Turns dropped data into file paths or into one address to open, and refuses addresses that are
 * scripts.
 */
#include "common/Drops.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

void AcceptAsCopy(QDropEvent& event)
{
    event.setDropAction(Qt::CopyAction);
    event.accept();
}

bool IsScriptAddress(const QString& address)
{
    // The engine passes over blanks and control characters before the scheme, and over some inside it.
    QString scheme = address.left(address.indexOf(':') + 1);
    // "Java script:" is thus recognised too. A text without a colon leaves an empty scheme, which
    // is no script.
    scheme.removeIf([](QChar character) { return character.isSpace() || !character.isPrint(); });
    return scheme.compare("javascript:", Qt::CaseInsensitive) == 0;
}

QStringList DroppedFiles(const QMimeData& data)
{
    QStringList paths;
    for (const QUrl& url : data.urls()) {
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    return paths;
}

QString DroppedAddress(const QMimeData& data)
{
    // Without any URL this is an empty one, which is not valid, so the choice below falls through
    // to the text.
    const QUrl url = data.urls().value(0);
    const QString address = url.isLocalFile() ? url.toLocalFile()
                            : url.isValid()   ? url.toString(QUrl::FullyEncoded)
                                              : data.text().trimmed();
    return IsScriptAddress(address) ? QString() : address;
}
