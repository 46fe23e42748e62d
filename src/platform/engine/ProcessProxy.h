// The proxy that the pages and all other requests of this process go through. The system's own settings are
// neither read nor written. A proxy is named by its host, ":" and its port.
#pragma once

#include <QString>

class QNetworkProxy;

namespace ProcessProxy {

bool IsUsable(const QString& proxy);

// Changes nothing when the proxy is not usable.
[[nodiscard]] bool Set(const QString& proxy);
void SetDirect();

// Empty for a direct connection.
QString Current();
QString NameOf(const QNetworkProxy& proxy);

} // namespace ProcessProxy
