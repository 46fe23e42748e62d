#include "platform/engine/detail/RequestFilter.h"

#include "platform/engine/Address.h"

#include "platform/engine/ProcessProxy.h"

#include <QHostAddress>
#include <QMimeDatabase>

namespace {

// The engine takes a name without a dot for one of the local network's and connects to it directly, proxy or
// not. Through a proxy that could be chosen to hide the user, such a request fails instead.
bool WouldPassTheProxy(const QUrl& url)
{
    const QString host = url.host();
    return NeedsNetwork(url) && !host.contains('.') && host != "localhost" && QHostAddress(host).isNull() &&
           !ProcessProxy::Current().isEmpty();
}

} // namespace

void CRequestFilter::interceptRequest(QWebEngineUrlRequestInfo& request)
{
    const QUrl& url = request.requestUrl();
    const bool isMedia = request.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeMedia;
    if ((m_offline && NeedsNetwork(url)) || (isMedia && !AllowsMedia(url)) || WouldPassTheProxy(url))
        request.block(true);
    if (request.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeMainFrame) {
        m_pagePassed = true;
        Q_EMIT PageRequested();
    }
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
