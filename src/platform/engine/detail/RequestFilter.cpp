#include "platform/engine/detail/RequestFilter.h"

#include "platform/engine/Address.h"

#include <QMimeDatabase>

void CRequestFilter::interceptRequest(QWebEngineUrlRequestInfo& request)
{
    const bool isMedia = request.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeMedia;
    if ((m_offline && NeedsNetwork(request.requestUrl())) || (isMedia && !AllowsMedia(request.requestUrl())))
        request.block(true);
}

// A request does not tell which element made it. What its name lets through is stopped in the page.
bool CRequestFilter::AllowsMedia(const QUrl& url) const
{
    const bool videos = m_flags.testFlag(DownloadFlag::Videos);
    const bool sounds = m_flags.testFlag(DownloadFlag::Sounds);
    if (videos == sounds)
        return videos;
    const QString type = QMimeDatabase().mimeTypeForFile(url.path(), QMimeDatabase::MatchExtension).name();
    return !type.startsWith(videos ? "audio/" : "video/");
}
