/*
 * Turns typed settings into texts and back, and keeps them in ini files that stay in memory
 * between calls. Single values go through Stored() and Put(), which fetch the whole section; Put()
 * then writes the changed section back. One mutex guards the table of files and the work on them.
 * Names are lowered on the way in, since CIniFile expects lower case.
 */
#include "platform/desktop/Profile.h"

#include "platform/desktop/Folders.h"
#include "platform/desktop/IniFile.h"

#include <map>
#include <mutex>
#include <optional>

namespace {

// Recursive, because Put() holds it while it calls ReadSection() and ReplaceSection(), which lock
// it again.
std::recursive_mutex g_mutex;
std::map<QString, CIniFile> g_files;

// Call it with g_mutex held. The reference survives later insertions, because a std::map does not
// move its elements, and nothing here erases one.
CIniFile& FileOf(Store store)
{
    const QString path = Profile::Path(store);
    return g_files.try_emplace(path, path).first->second;
}

std::optional<QString> Stored(const auto& setting)
{
    const Profile::Section values = Profile::ReadSection(setting.store, setting.section);
    const auto value = values.find(QString(setting.name).toLower());
    return value != values.end() ? std::optional(*value) : std::nullopt;
}

void Put(const auto& setting, const QString& value)
{
    // Held across reading and replacing: otherwise two threads that change different names in one
    // section could undo each other's change.
    const std::scoped_lock lock(g_mutex);
    Profile::Section values = Profile::ReadSection(setting.store, setting.section);
    values.insert(QString(setting.name).toLower(), value);
    Profile::ReplaceSection(setting.store, setting.section, values);
}

// "12" gives 12, while "12px", an empty text or a number too large for an int gives the fallback.
int NumberOf(const std::optional<QString>& value, int fallback)
{
    bool isNumber = false;
    const int number = value.value_or(QString()).toInt(&isNumber);
    return isNumber ? number : fallback;
}

} // namespace

int Profile::Read(const IntSetting& setting)
{
    return NumberOf(Stored(setting), setting.fallback);
}

bool Profile::Read(const BoolSetting& setting)
{
    return NumberOf(Stored(setting), setting.fallback) != 0;
}

bool Profile::Read(const YesNoSetting& setting)
{
    const auto value = Stored(setting);
    return value ? *value == "yes" : setting.fallback;
}

QString Profile::Read(const StringSetting& setting)
{
    return Stored(setting).value_or(setting.fallback);
}

QByteArray Profile::Read(const BinarySetting& setting)
{
    if (const auto value = Stored(setting)) {
        // Without the abort flag, illegal characters would be skipped and a damaged value would
        // come back as wrong bytes instead of the fallback.
        if (const auto bytes =
                QByteArray::fromBase64Encoding(value->toLatin1(), QByteArray::AbortOnBase64DecodingErrors))
            return *bytes;
    }
    return setting.fallback;
}

void Profile::Write(const IntSetting& setting, int value)
{
    Put(setting, QString::number(value));
}

void Profile::Write(const BoolSetting& setting, bool value)
{
    Put(setting, QString(value ? "1" : "0"));
}

void Profile::Write(const YesNoSetting& setting, bool value)
{
    Put(setting, QString(value ? "yes" : "no"));
}

void Profile::Write(const StringSetting& setting, const QString& value)
{
    Put(setting, value);
}

void Profile::Write(const BinarySetting& setting, const QByteArray& value)
{
    Put(setting, value.toBase64());
}

Profile::Section Profile::ReadSection(Store store, const QString& section)
{
    const std::scoped_lock lock(g_mutex);
    return FileOf(store).ReadSection(section.toLower());
}

void Profile::ReplaceSection(Store store, const QString& section, const Section& values)
{
    Section lowered;
    // Names that differ only in case become one, and the last in the map's order wins: of "Zoom"
    // and "zoom", the value of "zoom" stays.
    for (const auto& [name, value] : values.asKeyValueRange())
        lowered.insert(name.toLower(), value);
    const std::scoped_lock lock(g_mutex);
    FileOf(store).WriteSection(section.toLower(), lowered);
}

QList<std::pair<QString, QString>> Profile::TakeSetAsideFiles()
{
    const std::scoped_lock lock(g_mutex);
    QList<std::pair<QString, QString>> moves;
    for (auto& [path, file] : g_files) {
        if (const auto target = file.TakeSetAside())
            moves.append({path, *target});
    }
    return moves;
}

QList<std::pair<QString, QString>> Profile::TakeUnkeptFiles()
{
    const std::scoped_lock lock(g_mutex);
    QList<std::pair<QString, QString>> unkept;
    // Goes by store rather than through g_files, so that a file nobody has used yet is asked too.
    for (const Store store : {Store::Profile, Store::Web}) {
        if (const auto why = FileOf(store).TakeWhyNotKept())
            unkept.append({Path(store), *why});
    }
    return unkept;
}

QString Profile::Path(Store store)
{
    return Folders::Config() + (store == Store::Profile ? "/Wayfarer.conf" : "/WayfarerWeb.conf");
}
