/*
 * Moves favourites between the Favorites folder and a bookmarks file without holding up the
 * window. Import creates a CImport, whose thread parses the file and lets Store write the entries,
 * while news goes back through Report to the dialog's thread. The atomic m_stop works the other
 * way: Store sees it before each entry through ImportRun::Next. Export copies the model into
 * Bookmarks on the calling thread, then formats and writes them in the thread pool.
 */
#include "tools/panels/FavoritesExchange.h"

#include "common/FileNames.h"
#include "common/InternetShortcut.h"
#include "platform/desktop/Files.h"
#include "platform/desktop/Folders.h"
#include "platform/kit/Dialogs.h"
#include "tools/panels/Bookmarks.h"
#include "tools/panels/FavoriteFiles.h"
#include "tools/panels/Favorites.h"
#include "tools/panels/FavoritesLoader.h"

#include <QFileDialog>
#include <QPointer>
#include <QProgressDialog>
#include <QThread>
#include <QThreadPool>

#include <atomic>

namespace {

// Far beyond the favourites of any browser. Each becomes a file of its own.
constexpr qint64 LargestBookmarksFile = 32 << 20;
// Run refuses a larger total, so the casts of counts to int for the progress bar lose nothing.
constexpr qsizetype MostImported = 100'000;
// Often enough for the bar to move smoothly, seldom enough not to flood the window with news.
constexpr qsizetype ReportEvery = 200;
constexpr int ShowProgressAfterMs = 400;

// Counts folders as well as links, at every depth: a folder with two links gives 3.
// ImportRun::Next counts in the same unit, so the total serves as the bar's maximum.
qsizetype CountOf(const Bookmarks& bookmarks)
{
    qsizetype count = 0;
    for (const Bookmark& bookmark : bookmarks)
        count += 1 + CountOf(bookmark.children);
    return count;
}

struct ImportResult
{
    enum class Outcome
    {
        Unreadable,
        TooLarge,
        NotBookmarks,
        Stored,
    };

    Outcome outcome = Outcome::Stored;
    int added = 0;
    int failed = 0;
    bool stopped = false;
};

// What a worker writes, and how far it has come.
struct ImportRun
{
    const std::atomic<bool>& stop;
    std::function<void(qsizetype)> report;
    ImportResult result;
    qsizetype done = 0;

    // Called before each entry, and false once the run has to end. At 200, 400 and so on it also
    // reports. The stop is kept in the result, so the loops of the outer folders end too and the
    // user can be told.
    bool Next()
    {
        if (++done % ReportEvery == 0)
            report(done);
        result.stopped = result.stopped || stop;
        return !result.stopped;
    }
};

// Writes one level into `folder` and calls itself for each subfolder, so an address is compared
// with those collected for its own folder. Entries passed over as known count neither as added nor
// as failed.
void Store(const Bookmarks& bookmarks, const QString& folder, ImportRun& run)
{
    const QStringList addresses = CollectFolderUrls(folder);
    const QSet<QString> known(addresses.begin(), addresses.end());
    CFreeFilePaths names(folder, ShortcutExtension);
    for (const auto& [name, address, children] : bookmarks) {
        if (!run.Next())
            return;
        if (!address) {
            const QFileInfo named(folder + '/' + MakeUsableFileName(name));
            // Asked before CreateFavoritesFolder, since afterwards the folder is there either way.
            // One that the user had before is not removed below, even when it is empty.
            const bool existed = named.isDir() && !named.isSymLink();
            const QString subFolder = CreateFavoritesFolder(folder, name);
            if (subFolder.isEmpty()) {
                // Nothing inside a folder that could not be made is written either.
                run.result.failed += 1 + static_cast<int>(CountOf(children));
                continue;
            }
            const int failedBefore = run.result.failed;
            Store(children, subFolder, run);
            // A folder that is empty only because its entries failed is no favourite of the user's.
            constexpr auto everyEntry = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
            // The inner call has already removed its own empty folders, so a chain of them goes
            // from the inside out. With failed at 2 before and 3 after, an empty new folder is
            // removed; at 2 and 2 nothing failed inside, and it stays.
            if (!existed && run.result.failed > failedBefore && QDir(subFolder).isEmpty(everyEntry))
                QDir().rmdir(subFolder);
        } else if (!known.contains(*address)) {
            const QString path = CreateFavorite(names, name.isEmpty() ? *address : name, *address);
            ++(path.isEmpty() ? run.result.failed : run.result.added);
        }
    }
}

// Makes a copy that the pool thread can work on while the loader replaces its model. Items that
// are neither folder nor link are left out.
Bookmarks BookmarksOf(const CFavoriteItem& folder)
{
    Bookmarks bookmarks;
    for (const CFavoriteItem& item : folder.Children()) {
        if (item.Type() == FavoriteTypeFolder)
            bookmarks.push_back({item.Name(), std::nullopt, BookmarksOf(item)});
        else if (item.Type() == FavoriteTypeLink)
            bookmarks.push_back({item.Name(), item.Url()});
    }
    return bookmarks;
}

// One import: a worker reads the file and writes the favourites, while a progress dialog offers to stop
// it. It lives as a child of the owner window, which stops and waits for the worker when it goes.
class CImport : public QObject
{
public:
    CImport(QWidget* owner, const QString& path, std::function<void()> done)
        : QObject(owner), m_owner(owner), m_path(path), m_done(std::move(done)),
          m_progress(new QProgressDialog(FavoritesExchange::tr("Importing favorites..."),
                                         FavoritesExchange::tr("&Stop"), 0, 0, owner))
    {
        m_progress->setWindowTitle(FavoritesExchange::tr("Import Favorites"));
        m_progress->setWindowModality(Qt::WindowModal);
        m_progress->setMinimumDuration(ShowProgressAfterMs);
        // Otherwise the dialog would reset itself on reaching the last value, though OnFinished is
        // what hides it.
        m_progress->setAutoReset(false);
        const auto stop = [this] { m_stop = true; };
        QObject::connect(m_progress, &QProgressDialog::canceled, this, stop);
        QObject::connect(m_progress, &QDialog::rejected, this, stop);
        m_thread.reset(QThread::create([this] { Run(); }));
        m_thread->start();
    }

    // The stop comes before the wait, or closing the owner could last as long as the rest of the
    // import. The wait keeps Run from using members that are gone; calls it has queued are dropped
    // with this object.
    ~CImport() override
    {
        m_stop = true;
        m_thread->wait();
        // The owner may have taken it first, when both go with it.
        delete m_progress.data();
    }

    Q_DISABLE_COPY_MOVE(CImport)

private:
    // On the worker.
    void Run()
    {
        ImportResult result;
        bool isTooLarge = false;
        const auto content = ReadFileOfAtMost(m_path, LargestBookmarksFile, &isTooLarge);
        const auto bookmarks = content ? ParseBookmarks(*content) : std::nullopt;
        const qsizetype total = bookmarks ? CountOf(*bookmarks) : 0;
        // Size is judged first, so that a file given up for its length is not reported as
        // unreadable. Nothing is written until the whole file has been parsed and counted, which
        // lets the messages say that nothing was imported.
        if (isTooLarge || total > MostImported) {
            result.outcome = ImportResult::Outcome::TooLarge;
        } else if (!content) {
            result.outcome = ImportResult::Outcome::Unreadable;
        } else if (!bookmarks) {
            result.outcome = ImportResult::Outcome::NotBookmarks;
        } else {
            Report([this, total] {
                if (m_progress)
                    m_progress->setMaximum(int(total));
            });
            ImportRun run{m_stop, [this](qsizetype done) {
                              Report([this, done] {
                                  if (m_progress)
                                      m_progress->setValue(int(done));
                              });
                          }};
            Store(*bookmarks, GetFavoritesFolder(), run);
            result = run.result;
        }
        Report([this, result] { OnFinished(result); });
    }

    // This object lives on the window's thread, so a call from the worker is queued there, in the
    // order of sending. That keeps `m_progress` on one thread.
    void Report(std::function<void()> news) { QMetaObject::invokeMethod(this, std::move(news)); }

    void OnFinished(const ImportResult& result)
    {
        if (m_progress)
            m_progress->hide();
        // The shift undoes the one in the constant: 32 << 20 bytes are shown as 32.
        const QString tooLarge =
            FavoritesExchange::tr("%1 holds more than a bookmarks file can: more than %2 "
                                  "MB or %3 entries. Nothing was imported.")
                .arg(m_path)
                .arg(LargestBookmarksFile >> 20)
                .arg(QLocale().toString(MostImported));
        switch (result.outcome) {
        case ImportResult::Outcome::TooLarge:
            ShowMessage(m_owner, tooLarge);
            break;
        case ImportResult::Outcome::Unreadable:
            ShowMessage(m_owner, FavoritesExchange::tr("%1 cannot be read.").arg(m_path));
            break;
        case ImportResult::Outcome::NotBookmarks:
            ShowMessage(m_owner, FavoritesExchange::tr("%1 is not a bookmarks file, or is damaged. Nothing "
                                                       "was imported.")
                                     .arg(m_path));
            break;
        case ImportResult::Outcome::Stored: {
            // Runs after a stop or after failures as well, since some favourites may have been
            // written by then.
            m_done();
            QString text = FavoritesExchange::tr("Favorites added: %1").arg(result.added);
            if (result.failed > 0)
                text +=
                    '\n' + FavoritesExchange::tr("Entries that could not be written: %1").arg(result.failed);
            if (result.stopped)
                text += '\n' + FavoritesExchange::tr("The import was stopped before the end.");
            ShowMessage(m_owner, text,
                        result.failed == 0 && !result.stopped ? QMessageBox::Information
                                                              : QMessageBox::Warning);
            break;
        }
        }
        deleteLater();
    }

    QWidget* m_owner;
    QString m_path;
    std::function<void()> m_done;
    QPointer<QProgressDialog> m_progress;
    std::atomic<bool> m_stop = false;
    std::unique_ptr<QThread> m_thread;
};

} // namespace

// The new object belongs to `owner` and deletes itself in OnFinished. A cancelled dialog gives an
// empty path and starts nothing.
void FavoritesExchange::Import(QWidget* owner, std::function<void()> done)
{
    const QString path = QFileDialog::getOpenFileName(owner, tr("Import Favorites"),
                                                      Folders::DocumentsForDialogs(), FileFilter());
    if (!path.isEmpty())
        new CImport(owner, path, std::move(done));
}

void FavoritesExchange::Export(QWidget* owner, CFavoritesLoader& favorites)
{
    const QString path = QFileDialog::getSaveFileName(
        owner, tr("Export Favorites"), Folders::DocumentsForDialogs() + "/bookmarks.html", FileFilter());
    if (path.isEmpty())
        return;

    // The chosen folder may be on a slow or remote disk, so the file is made and written beside the window.
    const auto write = [owner = QPointer(owner), path, &favorites] {
        // BookmarksOf runs while the task is being made, still on the calling thread, so the task
        // itself does not touch the loader.
        QThreadPool::globalInstance()->start(
            [owner, path, bookmarks = BookmarksOf(favorites.Latest().Root())] {
                QString error;
                if (ReplaceFile(path, FormatBookmarks(bookmarks), &error))
                    return;
                // Goes back to the main thread, where a message may be shown and where `owner`
                // cannot vanish between the test and the use.
                QMetaObject::invokeMethod(qApp, [owner, path, error] {
                    if (owner)
                        ShowMessage(owner, tr("%1 cannot be written: %2").arg(path, error));
                });
            });
    };
    // While a reading runs, the export waits for Loaded, once. With `owner` as the context it is
    // dropped if the window goes first.
    if (favorites.IsLoading())
        QObject::connect(&favorites, &CFavoritesLoader::Loaded, owner, write, Qt::SingleShotConnection);
    else
        write();
}

QString FavoritesExchange::FileFilter()
{
    return tr("Bookmarks files (*.html *.htm);;All files (*)");
}
