// The list of proxies in proxylist.txt. The organiser writes it through CProxyListReader, which reads it.
#pragma once

#include <QStringList>

#include <functional>
#include <optional>

class CHttpFetcher;

namespace ProxyList {

inline constexpr auto UpdateFailedText = "Update Proxy List Failed!";

QString Path();

// A line that names a usable proxy; every other line is passed over by every reader.
bool IsProxyLine(const QString& line);

// The proxy lines of a downloaded list, each with its own bytes and a CR LF.
QByteArray ProxyLinesOf(const QByteArray& body);

// Replaces the file by the proxy lines of the public list, unless the download fails or holds none.
void Download(CHttpFetcher& fetcher, std::function<void(bool replaced)> done);

} // namespace ProxyList
