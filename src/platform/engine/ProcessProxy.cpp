#include "platform/engine/ProcessProxy.h"

#include "platform/engine/Engine.h"
#include "platform/engine/detail/RouteGate.h"

#include <QHostAddress>
#include <QNetworkProxy>
#include <QRegularExpression>

namespace {

constexpr qsizetype LongestHostName = 253;

// The engine connects directly when it cannot make sense of a host, so only plain ones may reach it: a dotted
// address, or a name of labels of letters, digits and inner hyphens that ends with one that begins with a
// letter.
bool IsPlainHost(const QString& host)
{
    static const QRegularExpression name(
        R"(\A(?:[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?\.)*[A-Za-z](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?\.?\z)");
    if (host.size() <= LongestHostName + 1 && name.match(host).hasMatch())
        return host.size() - (host.endsWith('.') ? 1 : 0) <= LongestHostName;
    return !host.isEmpty() && QHostAddress(host).toString() == host;
}

std::optional<QNetworkProxy> Parse(const QString& proxy)
{
    static const QRegularExpression digits(R"(\A[0-9]{1,5}\z)");
    const QString host = proxy.section(':', 0, 0).trimmed();
    const QString portText = proxy.section(':', 1).trimmed();
    const quint16 port = portText.toUShort();
    if (port == 0 || !digits.match(portText).hasMatch() || !IsPlainHost(host))
        return std::nullopt;
    return QNetworkProxy(QNetworkProxy::HttpProxy, host, port);
}

void Apply(const QNetworkProxy& proxy)
{
    const bool changes = proxy != QNetworkProxy::applicationProxy();
    QNetworkProxy::setApplicationProxy(proxy);
    if (changes && CEngine::Exists()) {
        if (proxy.type() == QNetworkProxy::HttpProxy)
            CEngine::Instance().OnProxyInForce();
        CEngine::Instance().RouteGate().OnRouteChanged();
    }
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
