// The settings files: named values in named sections, matched without regard to case.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

enum class Store
{
    Profile, // the shell's settings
    Web,     // the settings of the browser control
};

template <class T, class Default = T>
struct Setting
{
    using Value = T;

    const char* section;
    const char* name;
    Default fallback{};
    Store store = Store::Profile;
};

using IntSetting = Setting<int>;
using BoolSetting = Setting<bool>; // stored as 0 or 1
using StringSetting = Setting<QString, const char*>;
using BinarySetting = Setting<QByteArray, const char*>; // stored as Base64

// A switch that is stored as "yes" or "no".
struct YesNoSetting
{
    using Value = bool;

    const char* section;
    const char* name;
    bool fallback;
    Store store = Store::Web;
};

// A value that is absent or damaged reads as its default. A write reaches the disk at once, and its
// failure is not reported.
namespace Profile {

int Read(const IntSetting& setting);
bool Read(const BoolSetting& setting);
bool Read(const YesNoSetting& setting);
QString Read(const StringSetting& setting);
QByteArray Read(const BinarySetting& setting);

void Write(const IntSetting& setting, int value);
void Write(const BoolSetting& setting, bool value);
void Write(const YesNoSetting& setting, bool value);
void Write(const StringSetting& setting, const QString& value);
void Write(const BinarySetting& setting, const QByteArray& value);

// For sections whose value names are not known beforehand. The names come back in lower case.
using Section = QMap<QString, QString>;
Section ReadSection(Store store, const QString& section);
void ReplaceSection(Store store, const QString& section, const Section& values);

QString Path(Store store);

// A file that is damaged (not text, or far too large) is moved away when it is first read, and the
// program goes on with the defaults. Each move is returned once, as the file's path and its new path.
QList<std::pair<QString, QString>> TakeSetAsideFiles();

// The files whose settings cannot be kept, as their paths with the reasons, each once a run.
QList<std::pair<QString, QString>> TakeUnkeptFiles();

} // namespace Profile

// A setting that is consulted often: read once by Load(), and written whenever it is set.
template <class SettingType>
class CCachedSetting
{
public:
    using Value = typename SettingType::Value;

    constexpr explicit CCachedSetting(const SettingType& setting)
        : m_setting(setting), m_value(setting.fallback)
    {}

    operator Value() const { return m_value; }

    void Load() { m_value = Profile::Read(m_setting); }
    void Set(const Value& value) { Profile::Write(m_setting, m_value = value); }
    void Toggle() { Set(!m_value); }

private:
    SettingType m_setting;
    Value m_value;
};
