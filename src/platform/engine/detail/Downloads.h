// Files that the engine downloads: where they go, and how far they have come.
#pragma once

#include <QDialog>
#include <QFileInfo>
#include <QPointer>

class CEnginePage;
class QFileDialog;
class QLabel;
class QProgressBar;
class QWebEngineDownloadRequest;

// The name that a question proposes for a file that a server or a page names: its last part only, never
// hidden, with no control or direction characters, and short enough for any file system.
QString SafeDownloadName(const QString& proposed);

// Where a question proposes to keep a file: the desktop's download folder, made when missing. The home
// folder itself is never proposed, for a file there can be a login script.
QString DownloadFolder();

// Takes the file at once into a folder of ours, so that the engine never waits for the user, and asks where
// to keep it. A page that the user has not clicked since its last question is refused.
void OfferDownload(QWebEngineDownloadRequest* download);

// One file from its acceptance until it is in its place, or gone. The question is answered by signal: a
// dialog that ran its own loop here would hold every page.
class CDownload : public QObject
{
    Q_OBJECT

public:
    CDownload(QWebEngineDownloadRequest& download, CEnginePage* page, QWidget* window);
    ~CDownload() override;

    bool Follows(const QWebEngineDownloadRequest& download) const;
    // The engine's next attempt at a broken transfer, which is announced as a new one.
    void Follow(QWebEngineDownloadRequest& download);

private:
    void Ask(QWidget* window, const QString& name);
    void OnAnswered(const QString& path);
    void OnStateChanged();
    void MoveIntoPlace();
    void Cancel();
    void Fail(const QString& reason);
    void End();
    void ReleasePage();

    QPointer<QWebEngineDownloadRequest> m_download;
    QPointer<CEnginePage> m_page; // only until the question is answered
    QPointer<QFileDialog> m_question;
    QPointer<QDialog> m_progress;
    QPointer<QWidget> m_window;
    QString m_folder; // ours alone, holding the file while it comes and until it is moved
    QString m_name;
    QString m_target; // empty until the user has chosen
    bool m_moving = false;
    bool m_ended = false;
};

// Shows how far a download has come. Closing it cancels the download.
class CDownloadDlg : public QDialog
{
    Q_OBJECT

public:
    CDownloadDlg(const QString& path, QWidget* parent);

    void Follow(QWebEngineDownloadRequest& download);

private:
    void ShowProgress();

    QPointer<QWebEngineDownloadRequest> m_download;
    QProgressBar* m_progress;
    QLabel* m_amount;
};
