// One run of the link checker. It tests a page's links in turn, and writes each outcome into the link.
#pragma once

#include "common/HttpFetcher.h"
#include "platform/engine/PageCookie.h"
#include "platform/engine/PageLinks.h"

// Deletes itself when every link has been tested.
class CLinkCheck : public QObject
{
public:
    static void Start(const CDocument& document, const PageCookie& cookie, QObject* owner);

private:
    CLinkCheck(const CDocument& document, QObject* owner);

    void SetCookies(const PageCookie& cookie);
    void CheckFrom(qsizetype index);
    void OnLinkChecked(qsizetype index, const HttpResult& result);

    CLinkMarker m_marker;
    CHttpFetcher m_fetcher;
    QList<PageLink> m_links;
};
