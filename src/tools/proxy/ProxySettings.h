// The profile's values about proxies.
#pragma once

#include "platform/desktop/Profile.h"

namespace ProxySettings {

inline constexpr IntSetting Enable{"proxy", "Enable", 0};
inline constexpr StringSetting Current{"proxy", "curProxy"};
inline constexpr BoolSetting Rotate{"proxy", "enableMulti", false};
inline constexpr IntSetting RotationPeriod{"proxy", "changeIpTimer", 6000};
inline constexpr IntSetting RotationIndex{"proxy", "index", 0};

inline constexpr StringSetting ListHost{"hosts", "proxylist", "wayfarer.example"};
inline constexpr StringSetting ClientInfoHost{"hosts", "clientinfo", "wayfarer.example"};

} // namespace ProxySettings
