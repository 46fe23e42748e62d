#include "common/InternetShortcut.h"

#include "common/Drops.h"

#include "platform/desktop/Files.h"
#include "platform/engine/Address.h"

#include <QStringDecoder>

namespace {

constexpr QByteArrayView Section("[InternetShortcut]");

// Shortcuts hold a few short lines. An address beyond the head of a huge file is not looked for, since the
// menu that lists the file reads it at every opening.
constexpr qsizetype ShortcutHead = 64 * 1024;

QByteArray UrlLine(QString address)
{
    return "URL=" + address.remove('\r').remove('\n').toUtf8();
}

QByteArray ShortcutContent(const QString& address)
{
    return Section.toByteArray() + "\r\n" + UrlLine(address) + "\r\n";
}

// Only the address changes: the other lines, a byte-order mark and the line ends of a file that another
// program wrote stay as they are, since it may keep an icon, a base address or more there.
QByteArray WithAddress(const QByteArray& old, const QString& address)
{
    if (QStringDecoder::encodingForData(old).value_or(QStringConverter::Utf8) != QStringConverter::Utf8)
        return ShortcutContent(address);
    QList<QByteArray> lines = old.split('\n');
    bool inSection = false;
    qsizetype header = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray& line = lines[i];
        QByteArrayView text = QByteArrayView(line).trimmed();
        if (i == 0 && text.startsWith("\xEF\xBB\xBF"))
            text = text.sliced(3).trimmed();
        if (text.startsWith('[')) {
            inSection = text.compare(Section, Qt::CaseInsensitive) == 0;
            if (inSection && header < 0)
                header = i;
        } else if (inSection && text.first(std::max(text.indexOf('='), qsizetype{0}))
                                        .trimmed()
                                        .compare("URL", Qt::CaseInsensitive) == 0) {
            line = UrlLine(address) + (line.endsWith('\r') ? "\r" : "");
            return lines.join('\n');
        }
    }
    if (header < 0)
        return ShortcutContent(address) + old;
    lines.insert(header + 1, UrlLine(address) + (lines[header].endsWith('\r') ? "\r" : ""));
    return lines.join('\n');
}

} // namespace

bool IsInternetShortcut(const QString& name)
{
    return name.endsWith(ShortcutExtension, Qt::CaseInsensitive);
}

QString ReadInternetShortcut(const QString& path)
{
    bool inSection = false;
    for (const QString& fullLine : ReadLineHead(path, ShortcutHead).value_or(QStringList())) {
        const QString line = fullLine.trimmed();
        if (line.startsWith('['))
            inSection = line.compare("[InternetShortcut]", Qt::CaseInsensitive) == 0;
        else if (inSection && line.section('=', 0, 0).trimmed().compare("URL", Qt::CaseInsensitive) == 0)
            return line.section('=', 1).trimmed();
    }
    return {};
}

// What lies past the head is not a shortcut's, and is not read whole for the sake of one line.
bool WriteInternetShortcut(const QString& address, const QString& path)
{
    const auto old = ReadFileOfAtMost(path, ShortcutHead);
    return ReplaceFile(path, old ? WithAddress(*old, address) : ShortcutContent(address));
}

bool CreateInternetShortcut(const QString& address, const QString& path)
{
    return CreateNewFile(path, ShortcutContent(address));
}

std::optional<QString> ResolveShortcut(const QString& name)
{
    const QUrl url = ResolveAddress(name);
    const QString address =
        url.isLocalFile() && IsInternetShortcut(name) ? ReadInternetShortcut(url.toLocalFile()) : name;
    return IsScriptAddress(address) ? std::nullopt : std::optional(address);
}
