#include "platform/engine/PageFiles.h"

#include "platform/desktop/Files.h"
#include "platform/desktop/Folders.h"
#include "platform/engine/BrowserControl.h"
#include "platform/engine/WebSettings.h"
#include "platform/engine/detail/EnginePage.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>

namespace {

using Request = QWebEngineDownloadRequest;

// What the engine fetches for a save is no request of a page, so the offline filter is not relied on.
bool MayFetch(const CEnginePage& page)
{
    return IsOnline() || !NeedsNetwork(page.url());
}

// `failure` is empty when the page was saved.
void Save(const CDocument& document, const QString& path, Request::SavePageFormat format, QObject* context,
          std::function<void(const QString& failure)> done)
{
    CEnginePage& page = document.Control()->EnginePage();
    const auto deliver = document.Deferred(
        context, [done = std::move(done)](const QVariant& failure) { done(failure.toString()); });
    if (format != Request::MimeHtmlSaveFormat && !MayFetch(page))
        return deliver(QCoreApplication::translate("PageFiles", "The page cannot be fetched offline."));

    auto* watcher = new QObject(&page);
    QObject::connect(
        page.profile(), &QWebEngineProfile::downloadRequested, watcher, [=, &page](Request* save) {
            if (save->page() != &page || !save->isSavePageDownload() ||
                QDir(save->downloadDirectory()) != QFileInfo(path).dir())
                return;
            page.profile()->disconnect(watcher);
            QObject::connect(save, &Request::isFinishedChanged, watcher, [=] {
                // The engine's reason is read only for an interrupted save: for another, reading it crashes.
                const bool interrupted = save->state() == Request::DownloadInterrupted;
                const QString reason = interrupted ? save->interruptReasonString() : QString();
                deliver(save->state() == Request::DownloadCompleted ? QString()
                        : reason.isEmpty()
                            ? QCoreApplication::translate("PageFiles", "The page could not be saved.")
                            : reason);
                watcher->deleteLater();
            });
        });
    page.save(path, format);
}

void Read(const CDocument& document, Request::SavePageFormat format, QObject* context, PageFiles::Reader done)
{
    const auto folder = std::make_shared<QTemporaryDir>(Folders::Temporary() + "/page");
    if (!folder->isValid())
        return done(std::nullopt);
    // The engine would add an extension to a name without one.
    const QString path = folder->filePath(format == Request::MimeHtmlSaveFormat ? "page.mht" : "page.html");
    Save(document, path, format, context, [folder, path, done = std::move(done)](const QString& failure) {
        done(failure.isEmpty() ? ReadFile(path) : std::nullopt);
    });
}

} // namespace

void PageFiles::ReadSource(const CDocument& document, QObject* context, Reader done)
{
    if (!document.IsOpen())
        return;
    const CEnginePage& page = document.Control()->EnginePage();
    if (page.url().isLocalFile())
        done(ReadFile(page.url().toLocalFile()));
    else if (page.OriginalSource())
        done(page.OriginalSource());
    // A page still loading would be fetched anew, which waits for the server all over again.
    else if (NeedsNetwork(page.url()) && IsOnline() && !document.Control()->IsNavigating())
        Read(document, Request::SingleHtmlSaveFormat, context, std::move(done));
    else // With nothing to fetch, what the document holds now comes nearest.
        document.Run("read-markup", {}, context, [done](const QVariant& html) {
            done(html.isValid() ? std::optional(html.toString().toUtf8()) : std::nullopt);
        });
}

void PageFiles::ReadArchive(const CDocument& document, QObject* context, Reader done)
{
    if (document.IsOpen())
        Read(document, Request::MimeHtmlSaveFormat, context, std::move(done));
}

namespace {

// Where the engine puts the pictures and style sheets of a page saved complete.
QString FilesFolderOf(const QString& path)
{
    const QFileInfo file(path);
    return file.dir().filePath(file.completeBaseName() + "_files");
}

std::optional<QString> WhyFolderNotReplaceable(const QString& path)
{
    const QFileInfo folder(path);
    if (folder.isSymLink())
        return QCoreApplication::translate("Files", "A symbolic link stands in its place.");
    if (folder.exists() && !folder.isDir())
        return QCoreApplication::translate("Files", "Something other than a folder stands in its place.");
    return std::nullopt;
}

// A copy of a folder of ours, every write checked: the engine reports a page saved complete as saved even
// when the disk was full.
std::optional<QString> CopyFolder(const QString& folder, const QString& copy)
{
    if (!MakeFolder(copy))
        return qt_error_string(errno);
    for (const FolderEntry& entry : ListFolder(folder).value_or(QList<FolderEntry>())) {
        const QString target = copy + entry.path.sliced(entry.path.lastIndexOf('/'));
        QString error;
        if (entry.isSymLink)
            continue;
        if (entry.isFolder) {
            if (const auto failure = CopyFolder(entry.path, target))
                return failure;
        } else if (entry.isFile && !CopyToNewFile(entry.path, target, &error)) {
            return error;
        }
    }
    return std::nullopt;
}

// Copies a page saved complete into its place: its files folder by way of a private folder beside the
// place, where the old files folder goes too, so that the private folder takes it away.
std::optional<QString> PlaceSavedPage(const QString& saved, const QString& path)
{
    const auto content = ReadFile(saved);
    if (!content || content->isEmpty())
        return QCoreApplication::translate("PageFiles", "The page could not be saved.");
    const QTemporaryDir privateFolder(QFileInfo(path).dir().filePath(".wayfarer-XXXXXX"));
    if (!privateFolder.isValid())
        return privateFolder.errorString();

    const QString savedFiles = FilesFolderOf(saved);
    const QString newFiles = privateFolder.filePath("new");
    const QString oldFiles = privateFolder.filePath("old");
    const QString files = FilesFolderOf(path);
    const bool hasFiles = QFileInfo(savedFiles).isDir();
    const bool hadFiles = QFileInfo(files).isDir();
    if (hasFiles) {
        if (const auto failure = CopyFolder(savedFiles, newFiles))
            return failure;
        if (const auto refusal = WhyFolderNotReplaceable(files))
            return refusal;
        if (hadFiles && !MoveEntry(files, oldFiles))
            return qt_error_string(errno);
        if (!MoveEntry(newFiles, files)) {
            const int reason = errno;
            if (hadFiles)
                MoveEntry(oldFiles, files);
            return qt_error_string(reason);
        }
    }
    if (QString error; !ReplaceFile(path, *content, &error)) {
        if (hasFiles) {
            MoveEntry(files, newFiles);
            if (hadFiles)
                MoveEntry(oldFiles, files);
        }
        return error;
    }
    return std::nullopt;
}

} // namespace

void PageFiles::SaveComplete(const CDocument& document, const QString& path, QObject* context,
                             std::function<void(const QString& failure)> done)
{
    if (!document.IsOpen())
        return;
    if (const auto refusal = WhyNotReplaceable(path))
        return done(*refusal);
    if (const auto refusal = WhyFolderNotReplaceable(FilesFolderOf(path)))
        return done(*refusal);

    // The engine writes where it is told, through a link too, and calls a save on a full disk whole: it
    // writes into a folder of ours alone, and the page is copied into place with every write checked.
    const auto folder = std::make_shared<QTemporaryDir>(Folders::Temporary() + "/page");
    if (!folder->isValid())
        return done(folder->errorString());
    const QString saved = folder->filePath(QFileInfo(path).fileName());
    Save(document, saved, Request::CompleteHtmlSaveFormat, context,
         [folder, saved, path, done = std::move(done)](const QString& failure) {
             done(failure.isEmpty() ? PlaceSavedPage(saved, path).value_or(QString()) : failure);
         });
}

void PageFiles::Download(const CDocument& document)
{
    if (document.IsOpen())
        document.Control()->EnginePage().download(document.Control()->EnginePage().url());
}
