// The addresses of hosts, and of this machine.
#pragma once

#include <QHostAddress>

#include <functional>

using HostAddresses = QList<QHostAddress>;

// Asks the system's resolver, unless `host` is an address already. An unknown name has no addresses.
// The callback comes from the event loop, and never after `context` has gone.
void LookUpHost(const QString& host, QObject* context, std::function<void(const HostAddresses&)> done);

// The IPv4 addresses of the interfaces that are up. Loopback counts only when there is no other.
HostAddresses MachineAddresses();

HostAddresses OnlyIpv4(HostAddresses addresses);
