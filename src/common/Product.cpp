/*
 * Forms addresses on a host that the profile can change, and reads and checks build stamps.
 */
#include "common/Product.h"

#include "common/Settings.h"

#include <QDate>

#include <algorithm>

QString Product::MakerAddress(const QString& path)
{
    return "http://" + Profile::Read(Settings::MakerHost) + path;
}

qint64 Product::StampValue(const QString& stamp)
{
    return std::strtoll(stamp.toLatin1(), nullptr, 10);
}

bool Product::IsStamp(const QString& text)
{
    constexpr qsizetype StampLength = 10;
    constexpr qsizetype DayLength = 8;
    // The length test guards first(), which needs eight characters. 2023023001 fails, since
    // February has no day 30.
    return text.size() == StampLength &&
           std::ranges::all_of(text, [](QChar character) { return character >= '0' && character <= '9'; }) &&
           QDate::fromString(text.first(DayLength), "yyyyMMdd").isValid();
}
