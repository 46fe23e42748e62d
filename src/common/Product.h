// Who and what this program is.
#pragma once

#include <QString>

namespace Product {

inline constexpr auto Maker = "LanternForge";
inline constexpr auto Title = "Wayfarer";
inline constexpr auto FullName = "Wayfarer Browser";
extern const char BuildStamp[]; // YYYYMMDDNN: the day of the build, made by the build

// The address of a path on the maker's web host.
QString MakerAddress(const QString& path);

// The value of a stamp's leading digits, and 0 when it has none.
qint64 StampValue(const QString& stamp);

// Ten digits of a real day and its serial.
bool IsStamp(const QString& text);

} // namespace Product
