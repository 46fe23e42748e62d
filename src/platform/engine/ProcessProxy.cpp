#include "platform/engine/ProcessProxy.h"

#include "platform/engine/Engine.h"
#include "platform/engine/detail/RouteGate.h"

#include <QHostAddress>
#include <QNetworkProxy>
#include <QRegularExpression>

namespace {

// The engine connects directly when it cannot make sense of a host, so only plain ones may reach it.
bool IsPlainHost(const QString& host)
{
    static const QRegularExpression name(R"(\A([\w-]+\.)*[A-Za-z][\w-]*\.?\z)");
    return name.match(host).hasMatch() || (!host.isEmpty() && QHostAddress(host).toString() == host);
}

std::optional<QNetworkProxy> Parse(const QString& proxy)
{
    const QString host = proxy.section(':', 0, 0).trimmed();
    const quint16 port = proxy.section(':', 1).toUShort();
    if (port == 0 || !IsPlainHost(host))
        return std::nullopt;
    return QNetworkProxy(QNetworkProxy::HttpProxy, host, port);
}

void Apply(const QNetworkProxy& proxy)
{
    const bool changes = proxy != QNetworkProxy::applicationProxy();
    QNetworkProxy::setApplicationProxy(proxy);
    if (changes && CEngine::Exists())
        CEngine::Instance().RouteGate().OnRouteChanged();
}

} // namespace

bool ProcessProxy::IsUsable(const QString& proxy)
{
    return Parse(proxy).has_value();
}

bool ProcessProxy::Set(const QString& proxy)
{
    const auto parsed = Parse(proxy);
    if (parsed)
        Apply(*parsed);
    return parsed.has_value();
}

void ProcessProxy::SetDirect()
{
    Apply(QNetworkProxy::NoProxy);
}

QString ProcessProxy::Current()
{
    return NameOf(QNetworkProxy::applicationProxy());
}

QString ProcessProxy::NameOf(const QNetworkProxy& proxy)
{
    if (proxy.type() != QNetworkProxy::HttpProxy)
        return {};
    return proxy.hostName() + ':' + QString::number(proxy.port());
}
