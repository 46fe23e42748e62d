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

namespace {

// A public list is some thousands of lines.
constexpr qint64 LargestDownload = 8 * 1024 * 1024;

} // namespace

bool ProxyList::IsProxyLine(const QString& line)
{
    return ProcessProxy::IsUsable(line);
}

QByteArray ProxyList::ProxyLinesOf(const QByteArray& body)
{
    QByteArray lines;
    for (QByteArray line : body.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (IsProxyLine(QString::fromLatin1(line)))
            lines += line + "\r\n";
    }
    return lines;
}

void ProxyList::Download(CHttpFetcher& fetcher, std::function<void(bool)> done)
{
    const QString address =
        "http://" + Profile::Read(ProxySettings::ListHost) + "/software/anonproxylist.sia";
    fetcher.SetSizeLimit(LargestDownload);
    fetcher.GetUrl(address, [done = std::move(done)](const HttpResult& result) {
        // A colon is not enough here: any error page has one.
        const QByteArray proxies = result.IsSuccess() ? ProxyLinesOf(result.body) : QByteArray();
        done(!proxies.isEmpty() && ReplaceFile(Path(), proxies));
    });
}
