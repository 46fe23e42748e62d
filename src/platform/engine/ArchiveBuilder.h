// Fetches a page, without running its scripts, and stores it with its pictures and style sheets in one
// MHTML file.
#pragma once

#include "platform/engine/ProxySignIn.h"

#include <QUrl>

#include <chrono>
#include <memory>

class CArchivePage;

// Deleting a builder abandons its work. It must not outlive the engine.
class CArchiveBuilder : public QObject
{
public:
    using Callback = std::function<void(bool saved)>;

    explicit CArchiveBuilder(QObject* parent = nullptr);
    ~CArchiveBuilder() override;

    // How long a page may make no progress before it counts as failed, and how long it may take at all.
    void SetStallTimeout(std::chrono::milliseconds timeout) { m_stallTimeout = timeout; }
    void SetDeadline(std::chrono::milliseconds deadline) { m_deadline = deadline; }

    // Ends the archive in hand at once, and its callback never comes.
    void Abort();

    // One archive at a time. After a failure, a file at `path` is as it was. The callback comes from the
    // event loop, and may start the next archive or delete the builder.
    void Build(const QString& address, const QString& path, Callback done);

private:
    void Fetch();
    void OnPageEnded(const QByteArray& archive);
    void Finish(bool saved);

    std::chrono::milliseconds m_stallTimeout = std::chrono::seconds(30);
    std::chrono::milliseconds m_deadline = std::chrono::minutes(2);
    QUrl m_url;
    QString m_path;
    Callback m_done;
    quint64 m_buildNumber = 0; // a callback of an aborted archive is dropped
    CProxySignIn m_signIn;
    std::unique_ptr<CArchivePage> m_page;
};
