// One run of the link checker. It tests a page's links in turn, and writes each outcome into the link.
#pragma once

#include "common/HttpFetcher.h"
#include "platform/engine/PageLinks.h"

// Deletes itself when every link has been tested.
class CLinkCheck : public QObject
{
public:
    // `cookieText` is the document's, and goes with the requests to its own host.
    static void Start(const CDocument& document, const QString& cookieText, QObject* owner);

private:
    CLinkCheck(const CDocument& document, QObject* owner);

    void SetCookies(const QUrl& page, const QString& cookieText);
    void CheckFrom(qsizetype index);
    void OnLinkChecked(qsizetype index, const HttpResult& result);

    CLinkMarker m_marker;
    CHttpFetcher m_fetcher;
    QList<PageLink> m_links;
};
