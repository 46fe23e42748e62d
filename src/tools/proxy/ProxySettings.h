// The profile's values about proxies.
#pragma once

#include "platform/desktop/Profile.h"

#include <algorithm>

namespace ProxySettings {

inline constexpr IntSetting Enable{"proxy", "Enable", 0};
inline constexpr StringSetting Current{"proxy", "curProxy"};
inline constexpr BoolSetting Rotate{"proxy", "enableMulti", false};
inline constexpr IntSetting RotationPeriod{"proxy", "changeIpTimer", 6000};
inline constexpr IntSetting RotationIndex{"proxy", "index", 0};

// The organiser offers this range, and a period written by hand is held to it as well, since a very short
// one would keep the machine busy switching.
inline constexpr int LeastRotationSeconds = 1;
inline constexpr int MostRotationSeconds = 60;
inline constexpr int MillisecondsPerSecond = 1000;

inline int ReadRotationPeriod()
{
    return std::clamp(Profile::Read(RotationPeriod), LeastRotationSeconds * MillisecondsPerSecond,
                      MostRotationSeconds * MillisecondsPerSecond);
}

inline constexpr StringSetting ListHost{"hosts", "proxylist", "wayfarer.example"};
inline constexpr StringSetting ClientInfoHost{"hosts", "clientinfo", "wayfarer.example"};

} // namespace ProxySettings
