// Refuses the requests of pages that the user's options forbid.
#pragma once

#include "platform/engine/DownloadControl.h"

#include <QWebEngineUrlRequestInterceptor>

class CRequestFilter : public QWebEngineUrlRequestInterceptor
{
    Q_OBJECT

public:
    void SetOffline(bool offline) { m_offline = offline; }
    void SetDownloadControl(DownloadControl flags) { m_flags = flags; }

    void interceptRequest(QWebEngineUrlRequestInfo& request) override;
    bool HasPassedPageRequest() const { return m_pagePassed; }

Q_SIGNALS:
    // The request for a page's document, let through or not, goes on from this thread.
    void PageRequested();

private:
    bool AllowsMedia(const QUrl& url) const;

    bool m_offline = false;
    bool m_pagePassed = false;
    DownloadControl m_flags = DownloadFlag::Videos | DownloadFlag::Sounds;
};
