#include "tools/pages/SaveRows.h"

#include "common/FileNames.h"

#include <QUrl>

namespace {

QString PictureExtensionOf(const QString& address)
{
    for (const char* extension : {".gif", ".jpg", ".swf", ".jpeg"}) {
        if (address.endsWith(extension))
            return extension;
    }
    return {};
}

} // namespace

bool IsPictureData(const QByteArray& firstBytes)
{
    static const QByteArrayList signatures{
        "GIF87a", "GIF89a", "\xFF\xD8\xFF", "\x89PNG\r\n\x1A\n", "FWS", "CWS", "ZWS", "BM",
    };
    const bool isWebP = firstBytes.startsWith("RIFF") && firstBytes.mid(8, 4) == "WEBP";
    return isWebP || std::ranges::any_of(signatures, [&](const QByteArray& signature) {
               return firstBytes.startsWith(signature);
           });
}

bool SaveRow::IsPicture() const
{
    return !PictureExtensionOf(address).isEmpty();
}

QString SaveRow::FileName() const
{
    return name + (IsPicture() ? PictureExtensionOf(address) : ".mht");
}

// Links to the parts of one page would each fetch the whole page again.
void CSaveRows::Add(const QString& title, const QString& address)
{
    const QUrl url(address);
    const QString page = url.hasFragment() ? url.adjusted(QUrl::RemoveFragment).toString() : address;
    if (m_addresses.contains(page))
        return;
    m_addresses.insert(page);
    m_rows.append({ClaimName(MakeFileNameFromTitle(title)), page});
}

// What the user types is held to the rules of a name made from a title, so that it can be written.
void CSaveRows::Rename(int index, const QString& name)
{
    m_names.remove(m_rows[index].name.toCaseFolded());
    m_rows[index].name = ClaimName(MakeFileNameFromTitle(name));
}

QString CSaveRows::ClaimName(const QString& wanted)
{
    QString name = wanted;
    while (m_names.contains(name.toCaseFolded()))
        name = wanted + QString::number(++m_names[wanted.toCaseFolded()]);
    m_names.insert(name.toCaseFolded(), 1);
    return name;
}
