#include "tools/proxy/ProxyList.h"

#include "common/HttpFetcher.h"
#include "platform/desktop/Files.h"
#include "platform/desktop/Folders.h"
#include "platform/engine/ProcessProxy.h"
#include "tools/proxy/ProxySettings.h"

QString ProxyList::Path()
{
    return Folders::ProgramFile("proxylist.txt");
}

bool ProxyList::IsProxyLine(const QString& line)
{
    return line.indexOf(':') > 0;
}

QStringList ProxyList::Read(const QString& path)
{
    QStringList lines = ReadLines(path).value_or(QStringList());
    lines.removeIf(std::not_fn(&IsProxyLine));
    return lines;
}

bool ProxyList::Write(const QStringList& proxies, QString* error)
{
    QByteArray content;
    for (const QString& proxy : proxies)
        content += proxy.toUtf8() + "\r\n";
    return ReplaceFile(Path(), content, error);
}

std::optional<int> ProxyList::NextPosition(const QStringList& lines, int start)
{
    const int count = static_cast<int>(lines.size());
    const int first = start >= 0 && start < count ? start : 0;
    for (int step = 0; step < count; ++step) {
        if (const int position = (first + step) % count; IsProxyLine(lines[position]))
            return position;
    }
    return std::nullopt;
}

void ProxyList::Download(CHttpFetcher& fetcher, std::function<void(bool)> done)
{
    const QString address =
        "http://" + Profile::Read(ProxySettings::ListHost) + "/software/anonproxylist.sia";
    fetcher.GetUrl(address, [done = std::move(done)](const HttpResult& result) {
        // A colon is not enough here: any error page has one.
        done(result.IsSuccess() && std::ranges::any_of(SplitLines(result.body), &ProcessProxy::IsUsable) &&
             ReplaceFile(Path(), result.body));
    });
}
