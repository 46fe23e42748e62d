// Files that the engine downloads: where they go, and how far they have come.
#pragma once

#include <QDialog>
#include <QFileInfo>
#include <QPointer>

class QLabel;
class QProgressBar;
class QWebEngineDownloadRequest;

// Asks where to save the file, and shows its progress.
void OfferDownload(QWebEngineDownloadRequest* download);

// Closing it cancels the download. It closes and deletes itself when the download ends.
class CDownloadDlg : public QDialog
{
    Q_OBJECT

public:
    CDownloadDlg(const QString& path, QWidget* parent);

    // Starts the download, or takes up the engine's next attempt at it.
    void Follow(QWebEngineDownloadRequest& download);
    bool Follows(const QWebEngineDownloadRequest& download) const;

private:
    void ShowProgress();
    void OnStateChanged();

    QFileInfo m_target;
    QPointer<QWebEngineDownloadRequest> m_download;
    QProgressBar* m_progress;
    QLabel* m_amount;
};
