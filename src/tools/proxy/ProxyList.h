// The list of proxies in proxylist.txt. Only the user-interface thread reads and writes it.
#pragma once

#include <QStringList>

#include <functional>
#include <optional>

class CHttpFetcher;

namespace ProxyList {

inline constexpr auto UpdateFailedText = "Update Proxy List Failed!";

QString Path();

// Tells a proxy, good or bad, from a line that is to be passed over.
bool IsProxyLine(const QString& line);

// The proxy lines of a file, and none when it cannot be read.
QStringList Read(const QString& path = Path());
bool Write(const QStringList& proxies, QString* error);

// The position of the first proxy line from `start` on, going round from the last line to the first.
std::optional<int> NextPosition(const QStringList& lines, int start);

// Replaces the file by the public list, unless what arrives holds no usable proxy.
void Download(CHttpFetcher& fetcher, std::function<void(bool replaced)> done);

} // namespace ProxyList
