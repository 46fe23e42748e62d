// The hidden page that loads one address and turns it into an archive.
#pragma once

#include <QNetworkCookie>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEnginePage>

class QWebEngineDownloadRequest;
class QWebEngineUrlRequestInterceptor;

class CArchivePage : public QWebEnginePage
{
    Q_OBJECT

public:
    CArchivePage(std::chrono::milliseconds stallTimeout, std::chrono::milliseconds deadline);
    ~CArchivePage() override;

    void Archive(const QUrl& address);

    // The proxy that wanted a password which we do not have, if one did.
    const QString& RefusingProxy() const { return m_refusingProxy; }

Q_SIGNALS:
    // Raised once. The archive is empty after a failure.
    void Ended(const QByteArray& archive);

protected:
    bool acceptNavigationRequest(const QUrl& address, NavigationType type, bool isMainFrame) override;

private:
    void OnLoadFinished(bool loaded);
    void OnDownloadRequested(QWebEngineDownloadRequest* download);
    void SignInToSite(const QUrl& site, QAuthenticator* answer);
    void SignInToProxy(const QUrl& site, QAuthenticator* answer, const QString& proxyHost);
    bool IsFirstQuestionOf(const QString& asker);
    QString ArchivePath() const;
    void End(const QByteArray& archive = {});
    void KeepCookieChange(const QNetworkCookie& cookie, bool added);
    void UndoCookieChanges();

    QTemporaryDir m_folder;
    QTimer m_stallTimer;
    QTimer m_deadline; // since a server that trickles makes progress for ever
    QSet<QString> m_askers;
    QString m_refusingProxy;
    bool m_saving = false;
    QUrl m_address;
    bool m_wasVisited = false; // by the user, before this page loaded it
    // What the loads did to the user's cookies, in order, and the hosts that the loads reached.
    QList<std::pair<QNetworkCookie, bool>> m_cookieChanges;
    QSet<QString> m_hosts;
    QSet<QByteArray> m_undoing; // changes that the store has yet to report
    bool m_ending = false;
    std::unique_ptr<QWebEngineUrlRequestInterceptor> m_hostRecorder;
};
