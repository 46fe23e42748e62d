// The settings that the browser control obeys, kept in a file of their own.
#pragma once

#include "platform/desktop/Profile.h"

#include <optional>

namespace WebSettings {

inline constexpr YesNoSetting Images{"Main", "Display Inline Images", true};
inline constexpr YesNoSetting Videos{"Main", "Display Inline Videos", true};
inline constexpr YesNoSetting Sounds{"Main", "Play_Background_Sounds", true};
// Off unless it says "yes", as the switches of the page host read them; the engine takes it at start.
inline constexpr YesNoSetting Animations{"Main", "Play_Animations", false};
inline constexpr YesNoSetting DisableScriptDebugger{"Main", "Disable Script Debugger", false};
inline constexpr StringSetting HomePage{"Main", "Start Page", "about:blank", Store::Web};

inline constexpr YesNoSetting FormSuggest{"Main", "Use FormSuggest", true};
inline constexpr YesNoSetting FormSuggestPasswords{"Main", "FormSuggest Passwords", true};
inline constexpr YesNoSetting UseAutoComplete{"Main", "Use AutoComplete", true};
inline constexpr YesNoSetting AutoSuggest{"AutoComplete", "AutoSuggest", true};
inline constexpr YesNoSetting AppendCompletion{"AutoComplete", "Append Completion", false};

inline constexpr BoolSetting Offline{"Internet Settings", "GlobalUserOffline", false, Store::Web};

inline constexpr auto TypedUrlsSection = "TypedUrls";
inline constexpr auto PasswordsSection = "IntelliForms";
inline constexpr auto FormDataSection = "Protected Storage System Provider";

// The text of a switch in lower case, since other programs write these in any case. Nothing when it is
// missing.
inline std::optional<QString> StoredText(const YesNoSetting& setting)
{
    const Profile::Section values = Profile::ReadSection(setting.store, setting.section);
    const auto value = values.find(QString(setting.name).toLower());
    return value != values.end() ? std::optional(value->toLower()) : std::nullopt;
}

// The switches of completion are on whatever they say, unless it is "no".
inline bool IsOnUnlessNo(const YesNoSetting& setting)
{
    const auto text = StoredText(setting);
    return text ? *text != "no" : setting.fallback;
}

} // namespace WebSettings

inline bool IsOnline()
{
    return !Profile::Read(WebSettings::Offline);
}
