#include "common/InternetShortcut.h"

#include "platform/desktop/Files.h"
#include "platform/engine/Address.h"

namespace {

QByteArray ShortcutContent(QString address)
{
    return "[InternetShortcut]\r\nURL=" + address.remove('\r').remove('\n').toUtf8() + "\r\n";
}

} // namespace

bool IsInternetShortcut(const QString& name)
{
    return name.endsWith(ShortcutExtension, Qt::CaseInsensitive);
}

QString ReadInternetShortcut(const QString& path)
{
    bool inSection = false;
    for (const QString& fullLine : ReadLines(path).value_or(QStringList())) {
        const QString line = fullLine.trimmed();
        if (line.startsWith('['))
            inSection = line.compare("[InternetShortcut]", Qt::CaseInsensitive) == 0;
        else if (inSection && line.section('=', 0, 0).trimmed().compare("URL", Qt::CaseInsensitive) == 0)
            return line.section('=', 1).trimmed();
    }
    return {};
}

bool WriteInternetShortcut(const QString& address, const QString& path)
{
    return ReplaceFile(path, ShortcutContent(address));
}

bool CreateInternetShortcut(const QString& address, const QString& path)
{
    return CreateNewFile(path, ShortcutContent(address));
}

QString ResolveShortcut(const QString& name)
{
    const QUrl url = ResolveAddress(name);
    return url.isLocalFile() && IsInternetShortcut(name) ? ReadInternetShortcut(url.toLocalFile()) : name;
}
