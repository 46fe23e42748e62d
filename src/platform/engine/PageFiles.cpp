#include "platform/engine/PageFiles.h"

#include "platform/desktop/Files.h"
#include "platform/desktop/Folders.h"
#include "platform/engine/BrowserControl.h"
#include "platform/engine/WebSettings.h"
#include "platform/engine/detail/EnginePage.h"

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

void Save(const CDocument& document, const QString& path, Request::SavePageFormat format, QObject* context,
          std::function<void(bool)> done)
{
    CEnginePage& page = document.Control()->EnginePage();
    const auto deliver =
        document.Deferred(context, [done = std::move(done)](const QVariant& saved) { done(saved.toBool()); });
    if (format != Request::MimeHtmlSaveFormat && !MayFetch(page))
        return deliver(false);

    auto* watcher = new QObject(&page);
    QObject::connect(page.profile(), &QWebEngineProfile::downloadRequested, watcher,
                     [=, &page](Request* save) {
                         if (save->page() != &page || !save->isSavePageDownload() ||
                             QDir(save->downloadDirectory()) != QFileInfo(path).dir())
                             return;
                         page.profile()->disconnect(watcher);
                         QObject::connect(save, &Request::isFinishedChanged, watcher, [=] {
                             deliver(save->state() == Request::DownloadCompleted);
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
    Save(document, path, format, context,
         [folder, path, done = std::move(done)](bool saved) { done(saved ? ReadFile(path) : std::nullopt); });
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

void PageFiles::SaveComplete(const CDocument& document, const QString& path, QObject* context,
                             std::function<void(bool)> done)
{
    if (document.IsOpen())
        Save(document, path, Request::CompleteHtmlSaveFormat, context, std::move(done));
}

void PageFiles::Download(const CDocument& document)
{
    if (document.IsOpen())
        document.Control()->EnginePage().download(document.Control()->EnginePage().url());
}
