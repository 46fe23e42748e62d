// The one rule for which addresses cloning, saving all pages and the link checker take.
#pragma once

#include <QUrl>

inline bool IsPlainHttp(const QString& address)
{
    const QUrl url(address);
    return url.isValid() && url.scheme() == "http";
}
