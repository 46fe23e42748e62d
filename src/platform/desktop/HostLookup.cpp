#include "platform/desktop/HostLookup.h"

#include <QFutureWatcher>
#include <QNetworkInterface>
#include <QPromise>
#include <QUrl>

#include <netdb.h>

#include <thread>

namespace {

bool IsIpv4(const QHostAddress& address)
{
    return address.protocol() == QAbstractSocket::IPv4Protocol;
}

HostAddresses Resolve(const QByteArray& name)
{
    const addrinfo hints{.ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (::getaddrinfo(name.constData(), nullptr, &hints, &found) != 0)
        return {};

    HostAddresses addresses;
    for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
        if (const QHostAddress address(entry->ai_addr); !addresses.contains(address))
            addresses.append(address);
    }
    ::freeaddrinfo(found);
    return addresses;
}

} // namespace

void LookUpHost(const QString& host, QObject* context, std::function<void(const HostAddresses&)> done)
{
    if (const QHostAddress address(host); !address.isNull()) {
        QMetaObject::invokeMethod(context, std::bind_front(std::move(done), HostAddresses{address}),
                                  Qt::QueuedConnection);
        return;
    }

    auto* watcher = new QFutureWatcher<HostAddresses>(context);
    QObject::connect(
        watcher, &QFutureWatcherBase::finished, watcher,
        [watcher, done = std::move(done)] {
            watcher->deleteLater();
            done(watcher->result());
        },
        Qt::QueuedConnection);
    QPromise<HostAddresses> promise;
    watcher->setFuture(promise.future());
    promise.start();

    // A look-up cannot be cancelled, and may take half a minute. Qt's own would make the exit wait for it.
    std::thread([name = QUrl::toAce(host), promise = std::move(promise)]() mutable {
        promise.addResult(Resolve(name));
        promise.finish();
    }).detach();
}

HostAddresses MachineAddresses()
{
    const HostAddresses all = OnlyIpv4(QNetworkInterface::allAddresses());
    HostAddresses real = all;
    real.removeIf([](const QHostAddress& address) { return address.isLoopback(); });
    return real.isEmpty() ? all : real;
}

HostAddresses OnlyIpv4(HostAddresses addresses)
{
    addresses.removeIf(std::not_fn(&IsIpv4));
    return addresses;
}
