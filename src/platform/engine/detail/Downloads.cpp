#include "platform/engine/detail/Downloads.h"

#include "platform/desktop/Files.h"
#include "platform/desktop/Folders.h"
#include "platform/engine/detail/ArchivePage.h"
#include "platform/engine/detail/EnginePage.h"
#include "platform/kit/Dialogs.h"
#include "platform/kit/PlainText.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QVBoxLayout>
#include <QWebEngineDownloadRequest>

#include <filesystem>

namespace {

constexpr int Whole = 100;
constexpr int LeastWidth = 340;
// In bytes of UTF-8, which every file system of the desktop takes, with room for a number that the dialog
// may add.
constexpr qsizetype LongestName = 200;
constexpr auto UnnamedFile = "download";

QWidget* MainWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow*>(window))
            return window;
    }
    return nullptr;
}

// The folder that the user chose last, for the next question.
QString& LastFolder()
{
    static QString folder;
    return folder;
}

bool IsUnsafeCharacter(char32_t c)
{
    // Format characters include the marks that turn the direction of a text, which can make "exe.txt" read
    // as "txt.exe".
    const QChar::Category category = QChar::category(c);
    return c == '/' || c == '\\' || category == QChar::Other_Control || category == QChar::Other_Format ||
           category == QChar::Separator_Line || category == QChar::Separator_Paragraph ||
           category == QChar::Other_Surrogate || category == QChar::Other_NotAssigned;
}

// Moves a finished file over whatever has that name, without following a link there. Another file system
// gets a copy, which takes the name only once it is whole. Runs on a worker: the file may be large and the
// folder a slow one.
QString MoveFileAcross(const QString& from, const QString& to)
{
    namespace fs = std::filesystem;
    const fs::path source(NativePath(from).toStdString());
    const fs::path target(NativePath(to).toStdString());
    std::error_code error;
    fs::rename(source, target, error);
    if (!error)
        return {};
    if (error != std::errc::cross_device_link)
        return QString::fromStdString(error.message());

    const fs::path copy(target.string() + ".part");
    fs::remove(copy, error);
    if (fs::copy_file(source, copy, fs::copy_options::none, error))
        fs::rename(copy, target, error);
    if (error) {
        std::error_code ignored;
        fs::remove(copy, ignored);
        return QString::fromStdString(error.message());
    }
    fs::remove(source, error);
    return {};
}

void RemoveFolderSoon(const QString& folder)
{
    if (!folder.isEmpty())
        QThreadPool::globalInstance()->start([folder] { DeleteDirectoryTree(folder); });
}

} // namespace

QString SafeDownloadName(const QString& proposed)
{
    QString name;
    for (const char32_t c : proposed.toUcs4()) {
        if (!IsUnsafeCharacter(c))
            name += QString::fromUcs4(&c, 1);
        else if (c == '/' || c == '\\')
            name.clear(); // only the last part of a path is a name
    }

    // A name with a dot in front is hidden, and some files of that kind are run at a login.
    qsizetype start = 0;
    while (start < name.size() && (name[start] == '.' || name[start].isSpace()))
        ++start;
    name = name.sliced(start).trimmed();

    // A short extension stays, and the cut goes before it.
    if (name.toUtf8().size() > LongestName) {
        const qsizetype dot = name.lastIndexOf('.');
        const QString extension = dot > 0 && name.size() - dot <= 10 ? name.sliced(dot) : QString();
        name =
            CutToBytes(name.first(name.size() - extension.size()), LongestName - extension.toUtf8().size()) +
            extension;
    }
    return name.isEmpty() ? QString(UnnamedFile) : name;
}

QString DownloadFolder()
{
    const QString home = QDir::homePath();
    const auto isHome = [&home](const QString& folder) {
        return QDir::cleanPath(folder) == QDir::cleanPath(home) || QDir(folder) == QDir(home);
    };
    if (!LastFolder().isEmpty() && !isHome(LastFolder()) && QFileInfo(LastFolder()).isDir())
        return LastFolder();
    QString folder = Folders::Downloads();
    if (folder.isEmpty() || isHome(folder))
        folder = home + "/Downloads";
    QDir().mkpath(folder);
    return folder;
}

void OfferDownload(QWebEngineDownloadRequest* download)
{
    // A page that is saved to a path of our choosing is announced here too. After the window, the pages
    // have gone too.
    if (download->isSavePageDownload() || !MainWindow())
        return;

    // The page is asked for here only, while the engine still knows it: a closed page is kept for a while
    // for this (CBrowserControl::Close).
    QWebEnginePage* source = download->page();
    auto* page = qobject_cast<CEnginePage*>(source);

    // Nobody has asked for a file that a hidden page comes upon.
    if (qobject_cast<CArchivePage*>(source))
        return;

    // So is each attempt to resume a broken transfer.
    for (CDownload* known : MainWindow()->findChildren<CDownload*>()) {
        if (known->Follows(*download)) {
            known->Follow(*download);
            return;
        }
    }

    if (page && !page->TakeDownloadQuestion()) {
        page->RefuseDownload();
        download->cancel();
        return;
    }
    // The user must see which page asks, and can close it from its tab.
    if (page)
        Q_EMIT page->DialogOpening();
    new CDownload(*download, page, MainWindow());
}

CDownload::CDownload(QWebEngineDownloadRequest& download, CEnginePage* page, QWidget* window)
    : QObject(window), m_download(&download), m_page(page), m_window(window),
      m_name(SafeDownloadName(download.downloadFileName()))
{
    const QString root = Folders::Temporary() + "/Downloads";
    Folders::MakePrivate(root);
    QTemporaryDir folder(root + "/XXXXXX");
    if (!folder.isValid()) {
        download.cancel();
        Fail(tr("The folder %1 cannot be written.").arg(root));
        return;
    }
    folder.setAutoRemove(false);
    m_folder = folder.path();

    // The page may have gone by the time that the user answers, and its question goes with it.
    if (page) {
        connect(page, &CEnginePage::Closing, this, &CDownload::Cancel);
        connect(page, &QObject::destroyed, this, [this] {
            m_page = nullptr;
            Cancel();
        });
    }
    Follow(download);
    Ask(window, m_name);
}

CDownload::~CDownload()
{
    delete m_question;
    delete m_progress;
    if (!m_moving)
        RemoveFolderSoon(m_folder);
}

bool CDownload::Follows(const QWebEngineDownloadRequest& download) const
{
    return m_download && m_download->id() == download.id();
}

void CDownload::Follow(QWebEngineDownloadRequest& download)
{
    m_download = &download;
    download.setDownloadDirectory(m_folder);
    download.setDownloadFileName(m_name);
    download.accept();
    connect(&download, &QWebEngineDownloadRequest::stateChanged, this, &CDownload::OnStateChanged);
    if (auto* progress = qobject_cast<CDownloadDlg*>(m_progress))
        progress->Follow(download);
}

void CDownload::Ask(QWidget* window, const QString& name)
{
    auto* question = new QFileDialog(window, tr("Save File"));
    m_question = question;
    question->setDirectory(DownloadFolder());
    question->selectFile(name);
    question->setAttribute(Qt::WA_DeleteOnClose);
    question->setAcceptMode(QFileDialog::AcceptSave);
    question->setFileMode(QFileDialog::AnyFile);
    connect(question, &QDialog::finished, this, [this, question](int result) {
        ReleasePage();
        const QString path = result == QDialog::Accepted ? question->selectedFiles().value(0) : QString();
        if (path.isEmpty())
            Cancel();
        else
            OnAnswered(path);
    });
    question->open();
}

void CDownload::OnAnswered(const QString& path)
{
    if (m_ended)
        return;
    m_target = path;
    LastFolder() = QFileInfo(path).absolutePath();
    if (!m_download || m_download->state() == QWebEngineDownloadRequest::DownloadCompleted) {
        MoveIntoPlace();
        return;
    }
    auto* progress = new CDownloadDlg(path, m_window);
    m_progress = progress;
    connect(progress, &QDialog::rejected, this, &CDownload::Cancel);
    progress->Follow(*m_download);
    progress->show();
}

void CDownload::OnStateChanged()
{
    if (m_ended || !m_download)
        return;
    switch (m_download->state()) {
    case QWebEngineDownloadRequest::DownloadCompleted:
        if (!m_target.isEmpty())
            MoveIntoPlace();
        break;
    case QWebEngineDownloadRequest::DownloadInterrupted:
        Fail(m_download->interruptReasonString());
        break;
    case QWebEngineDownloadRequest::DownloadCancelled:
        End();
        break;
    default:
        break;
    }
}

void CDownload::MoveIntoPlace()
{
    if (std::exchange(m_moving, true))
        return;
    delete m_progress;
    const QString from = m_folder + '/' + m_name;
    QThreadPool::globalInstance()->start([self = QPointer(this), from, to = m_target, folder = m_folder] {
        const QString error = MoveFileAcross(from, to);
        DeleteDirectoryTree(folder);
        QMetaObject::invokeMethod(qApp, [self, error] {
            if (!self)
                return;
            if (!error.isEmpty())
                self->Fail(error);
            self->End();
        });
    });
}

void CDownload::Cancel()
{
    if (m_ended)
        return;
    if (m_download && m_download->state() == QWebEngineDownloadRequest::DownloadInProgress)
        m_download->cancel();
    End();
}

void CDownload::Fail(const QString& reason)
{
    if (std::exchange(m_ended, true))
        return;
    PostMessage(m_window, tr("%1 could not be downloaded.\n%2").arg(m_name, reason));
    End();
}

void CDownload::End()
{
    m_ended = true;
    ReleasePage();
    if (m_question)
        m_question->disconnect(this);
    deleteLater();
}

void CDownload::ReleasePage()
{
    if (!m_page)
        return;
    m_page->EndDownloadQuestion();
    disconnect(m_page, nullptr, this, nullptr);
    m_page = nullptr;
}

CDownloadDlg::CDownloadDlg(const QString& path, QWidget* parent)
    : QDialog(parent), m_progress(new QProgressBar), m_amount(new QLabel)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(tr("Download"));
    m_progress->setMinimumWidth(LeastWidth);

    QDialogButtonBox* buttons = NewOkCancelButtons(*this);
    buttons->setStandardButtons(QDialogButtonBox::Cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(NewPlainLabel(QFileInfo(path).fileName()));
    layout->addWidget(m_progress);
    layout->addWidget(m_amount);
    layout->addWidget(buttons);
}

void CDownloadDlg::Follow(QWebEngineDownloadRequest& download)
{
    m_download = &download;
    connect(&download, &QWebEngineDownloadRequest::receivedBytesChanged, this, &CDownloadDlg::ShowProgress);
    connect(&download, &QWebEngineDownloadRequest::totalBytesChanged, this, &CDownloadDlg::ShowProgress);
    ShowProgress();
}

void CDownloadDlg::ShowProgress()
{
    if (!m_download)
        return;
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
