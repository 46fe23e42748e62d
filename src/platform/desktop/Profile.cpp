#include "platform/desktop/Profile.h"

#include "platform/desktop/Folders.h"

#include <QSettings>

namespace {

// QSettings keeps parsed files in a cache of its own, so opening one for each access is cheap. It
// writes, atomically, when it is destroyed.
QSettings Open(Store store)
{
    return QSettings(Profile::Path(store), QSettings::IniFormat);
}

QString KeyOf(const auto& setting)
{
    return (QString(setting.section) + '/' + setting.name).toLower();
}

QVariant Stored(const auto& setting)
{
    return Open(setting.store).value(KeyOf(setting));
}

void Put(const auto& setting, const QVariant& value)
{
    QSettings file = Open(setting.store);
    if (file.value(KeyOf(setting)) != value)
        file.setValue(KeyOf(setting), value);
}

// A value that was written by hand with a comma in it comes back as a list.
QString TextOf(const QVariant& value)
{
    return value.typeId() == QMetaType::QStringList ? value.toStringList().join(',') : value.toString();
}

int NumberOf(const QVariant& value, int fallback)
{
    bool isNumber = false;
    const int number = value.toString().toInt(&isNumber);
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
    const QVariant value = Stored(setting);
    return value.isValid() ? value.toString() == "yes" : setting.fallback;
}

QString Profile::Read(const StringSetting& setting)
{
    const QVariant value = Stored(setting);
    return value.isValid() ? TextOf(value) : QString(setting.fallback);
}

QByteArray Profile::Read(const BinarySetting& setting)
{
    const QVariant value = Stored(setting);
    return value.typeId() == QMetaType::QByteArray ? value.toByteArray() : QByteArray(setting.fallback);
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
    Put(setting, value);
}

Profile::Section Profile::ReadSection(Store store, const QString& section)
{
    QSettings file = Open(store);
    file.beginGroup(section.toLower());
    Section values;
    for (const QString& name : file.childKeys())
        values.insert(name.toLower(), TextOf(file.value(name)));
    return values;
}

void Profile::ReplaceSection(Store store, const QString& section, const Section& values)
{
    QSettings file = Open(store);
    file.remove(section.toLower());
    file.beginGroup(section.toLower());
    for (const auto& [name, value] : values.asKeyValueRange())
        file.setValue(name.toLower(), value);
}

QString Profile::Path(Store store)
{
    return Folders::Config() + (store == Store::Profile ? "/Wayfarer.conf" : "/WayfarerWeb.conf");
}
