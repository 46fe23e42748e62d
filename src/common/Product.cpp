#include "common/Product.h"

#include "common/Settings.h"

QString Product::MakerAddress(const QString& path)
{
    return "http://" + Profile::Read(Settings::MakerHost) + path;
}

qint64 Product::StampValue(const QString& stamp)
{
    return std::strtoll(stamp.toLatin1(), nullptr, 10);
}
