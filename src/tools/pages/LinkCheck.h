// One run of the link checker. It tests a page's links, each address once, and writes each outcome into every
// link to that address.
#pragma once

#include "common/HttpFetcher.h"
#include "platform/engine/PageCookie.h"
#include "platform/engine/PageLinks.h"

#include <QMap>
#include <QQueue>
#include <QTimer>

class CBrowserControl;

// Lives on the page, and ends with it: when the page closes or moves on, or Stop() is called. It deletes
// itself when every address has been tested and every mark written.
class CLinkCheck : public QObject
{
    Q_OBJECT

public:
    using StatusSink = std::function<void(const QString& text)>;

    static void Start(CBrowserControl& page, const CDocument& document, const PageCookie& cookie,
                      StatusSink status);

    // The run on this page, if one is going on.
    static CLinkCheck* RunningOn(const CBrowserControl& page);
    void Stop();

private:
    struct Target
    {
        QUrl address;
        QList<qsizetype> links;
    };

    CLinkCheck(CBrowserControl& page, const CDocument& document, StatusSink status);

    void SetCookies(const PageCookie& cookie);
    void Plan(const QList<PageLink>& links);
    void CheckMore();
    void Check(qsizetype target);
    void OnChecked(qsizetype target, const HttpResult& result);
    void WriteMarks();
    bool IsDone() const;
    void FinishIfDone();
    void ShowProgress() const;

    CLinkMarker m_marker;
    StatusSink m_status;
    QList<std::pair<QString, QString>> m_cookiePairs;
    QUrl m_cookieOrigin;
    QList<Target> m_targets;
    QMap<QString, QQueue<qsizetype>> m_waiting; // targets by host and port
    QMap<QString, int> m_running;               // requests in hand by host and port
    int m_runningCount = 0;
    qsizetype m_checkedCount = 0;
    // Marks wait here for the page to take them, one slice of its time at a time.
    QList<LinkMark> m_marks;
    bool m_writing = false;  // a batch is in the page, or the page has its time after one
    bool m_pageReady = true; // as the page last said
    bool m_unsorted = false;
    qsizetype m_batchSize = 256;
    QTimer m_pace;
};
