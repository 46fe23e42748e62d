#include "platform/engine/detail/Downloads.h"

#include "platform/desktop/Folders.h"
#include "platform/engine/detail/ArchivePage.h"
#include "platform/kit/Dialogs.h"
#include "platform/kit/PlainText.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QVBoxLayout>
#include <QWebEngineDownloadRequest>

namespace {

constexpr int Whole = 100;
constexpr int LeastWidth = 340;

QWidget* MainWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow*>(window))
            return window;
    }
    return nullptr;
}

} // namespace

void OfferDownload(QWebEngineDownloadRequest* download)
{
    // Nobody has asked for a file that a hidden page comes upon.
    if (qobject_cast<CArchivePage*>(download->page()))
        return;

    // A page that is saved to a path of our choosing is announced here too.
    if (download->isSavePageDownload() || !MainWindow())
        return;

    // So is each attempt to resume a broken transfer.
    for (CDownloadDlg* dialog : MainWindow()->findChildren<CDownloadDlg*>()) {
        if (dialog->Follows(*download)) {
            dialog->Follow(*download);
            return;
        }
    }

    static QString folder = QFileInfo::exists(Folders::Downloads()) ? Folders::Downloads() : QDir::homePath();
    const QPointer<QWebEngineDownloadRequest> alive(download);
    const QString path = QFileDialog::getSaveFileName(MainWindow(), CDownloadDlg::tr("Save File"),
                                                      folder + '/' + download->downloadFileName());
    if (path.isEmpty() || !alive)
        return;

    folder = QFileInfo(path).absolutePath();
    auto* dialog = new CDownloadDlg(path, MainWindow());
    dialog->Follow(*download);
    dialog->show();
}

CDownloadDlg::CDownloadDlg(const QString& path, QWidget* parent)
    : QDialog(parent), m_target(path), m_progress(new QProgressBar), m_amount(new QLabel)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(tr("Download"));
    m_progress->setMinimumWidth(LeastWidth);

    QDialogButtonBox* buttons = NewOkCancelButtons(*this);
    buttons->setStandardButtons(QDialogButtonBox::Cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(NewPlainLabel(m_target.fileName()));
    layout->addWidget(m_progress);
    layout->addWidget(m_amount);
    layout->addWidget(buttons);
}

void CDownloadDlg::Follow(QWebEngineDownloadRequest& download)
{
    m_download = &download;
    download.setDownloadDirectory(m_target.absolutePath());
    download.setDownloadFileName(m_target.fileName());
    download.accept();

    connect(this, &QDialog::rejected, &download, &QWebEngineDownloadRequest::cancel);
    connect(&download, &QWebEngineDownloadRequest::receivedBytesChanged, this, &CDownloadDlg::ShowProgress);
    connect(&download, &QWebEngineDownloadRequest::totalBytesChanged, this, &CDownloadDlg::ShowProgress);
    connect(&download, &QWebEngineDownloadRequest::stateChanged, this, &CDownloadDlg::OnStateChanged);
    ShowProgress();
}

bool CDownloadDlg::Follows(const QWebEngineDownloadRequest& download) const
{
    return m_download && m_download->id() == download.id();
}

void CDownloadDlg::ShowProgress()
{
    const qint64 received = std::max<qint64>(m_download->receivedBytes(), 0);
    const qint64 total = m_download->totalBytes();
    const QString amount = locale().formattedDataSize(received);
    if (total > 0) {
        m_progress->setRange(0, Whole);
        m_progress->setValue(static_cast<int>(received * Whole / total));
        m_amount->setText(tr("%1 of %2").arg(amount, locale().formattedDataSize(total)));
    } else {
        m_progress->setRange(0, 0);
        m_amount->setText(amount);
    }
}

void CDownloadDlg::OnStateChanged()
{
    if (m_download->state() == QWebEngineDownloadRequest::DownloadInterrupted) {
        PostMessage(parentWidget(),
                    tr("%1 could not be downloaded.\n%2")
                        .arg(m_download->downloadFileName(), m_download->interruptReasonString()));
        accept();
    } else if (m_download->state() != QWebEngineDownloadRequest::DownloadInProgress) {
        accept();
    }
}
