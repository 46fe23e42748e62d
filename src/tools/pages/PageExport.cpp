/*
 * Turns one open page into a file, a view in an editor or a desktop shortcut. Reads of the page go
 * on in callbacks, which hold copies of the path and the document but only a reference to the
 * ShellServices, so that must outlive the read. Content to be saved passes through Store, which
 * writes it or reports why not; a complete page is written by the engine itself, and the text view
 * calls ReplaceFile directly. SaveAs runs in a fixed order: facts, then the dialog, then Save.
 */
#include "tools/pages/PageExport.h"

#include "common/ShellServices.h"

#include "common/FileNames.h"
#include "common/InternetShortcut.h"
#include "platform/desktop/Files.h"
#include "platform/desktop/Folders.h"
#include "platform/engine/PageFacts.h"
#include "platform/engine/PageFiles.h"
#include "platform/kit/Dialogs.h"
#include "platform/kit/StartProgram.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QScreen>
#include <QTemporaryDir>
#include <QTreeView>

namespace {

// The order has to follow the Format enum, whose value is the index. There is no dot here, as
// QFileDialog takes a bare suffix; the callers of TemporaryPath and EditedPath pass theirs with
// one.
QString ExtensionOf(PageExport::Format format)
{
    return std::array{"mht", "html", "html", "txt"}.at(qToUnderlying(format));
}

// Each command writes into a folder of its own, so that no command writes over another's file.
QString TemporaryPath(const QString& command, const QString& title, const QString& extension)
{
    const QString folder = Folders::Temporary() + '/' + command;
    MakeFolder(folder);
    return folder + '/' + MakeFileNameFromTitle(title) + extension;
}

// A file that the user edits is theirs until they are done with it: no later command writes over it.
QString EditedPath(const QString& title, const QString& extension)
{
    QTemporaryDir folder(Folders::Temporary() + "/edited-XXXXXX");
    if (!folder.isValid())
        return {};
    // QTemporaryDir would otherwise delete the folder as this function returns, before the source
    // has been written into it.
    folder.setAutoRemove(false);
    return folder.filePath(MakeFileNameFromTitle(title) + extension);
}

} // namespace

void PageExport::SaveAs(const CDocument& document, const QList<Format>& formats, QWidget* window)
{
    ReadPageFacts(document, window, [=](const std::optional<PageFacts>& facts) {
        if (!facts)
            return;
        if (!facts->IsText())
            PageFiles::Download(document);
        else if (const auto target = AskForTarget(*facts, formats, window))
            Save(document, *target, window);
    });
}

QString PageExport::FilterOf(Format format)
{
    // Indexed by Format, like ExtensionOf. The two HTML texts must differ, because AskForTarget
    // finds the format again by looking up the text of the chosen filter.
    const std::array filters{tr("Web Archive, single file") + " (*.mht)",
                             tr("Web Page, complete") + " (*.html *.htm)",
                             tr("Web Page, HTML only") + " (*.html *.htm)", tr("Text File") + " (*.txt)"};
    return filters.at(qToUnderlying(format));
}

namespace {

// The dialog's own columns are cut at its first size: a size of "807 bytes" read "807…tes". Each gets room
// for the longest text of its kind, and the dialog for them all, within the screen.
void MakeRoomForColumns(QFileDialog& dialog)
{
    constexpr int NameWidth = 260;
    constexpr int Padding = 24;
    constexpr double LargestShare = 0.9;
    auto* view = dialog.findChild<QTreeView*>("treeView");
    if (!view)
        return;
    const QFontMetrics metrics = view->fontMetrics();
    const QLocale locale;
    // The texts stand for columns 1 to 3, size, type and date, so column n takes widest[n - 1].
    // 1023 is the last size that is still given in bytes.
    const QStringList widest{
        locale.formattedDataSize(1023),
        "MHTML Web Archive Document",
        locale.toString(QDateTime(QDate(2000, 12, 28), QTime(23, 59, 59)), QLocale::ShortFormat),
    };
    int width = NameWidth;
    for (int column = 1; column <= widest.size(); ++column) {
        const int needed = std::max(view->header()->sectionSize(column),
                                    metrics.horizontalAdvance(widest[column - 1]) + Padding);
        view->header()->resizeSection(column, needed);
        width += needed;
    }
    view->header()->resizeSection(0, NameWidth);
    const int room = static_cast<int>(dialog.screen()->availableGeometry().width() * LargestShare);
    // What the dialog needs beside the view. With columns of 720 in all and 344 beside them, 720 +
    // 344 + 24 makes 1088: a screen of 1280 allows 1152, so 1088 stands, while one of 1024 cuts it
    // to 921.
    const int extra = dialog.sizeHint().width() - view->sizeHint().width();
    dialog.resize(std::min(room, std::max(dialog.width(), width + std::max(extra, 0) + Padding)),
                  dialog.height());
}

} // namespace

std::optional<PageExport::Target> PageExport::AskForTarget(const PageFacts& facts,
                                                           const QList<Format>& formats, QWidget* window)
{
    // Kept for the life of the program and changed only after an accepted dialog, so the next save
    // starts where the last one went.
    static QString folder = Folders::DocumentsForDialogs();
    QStringList filters;
    for (const Format format : formats)
        filters.append(FilterOf(format));

    QFileDialog dialog(window, tr("Save Web Page"), folder);
    const auto chosenFormat = [&] { return formats.value(filters.indexOf(dialog.selectedNameFilter())); };
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(ExtensionOf(formats.first()));
    dialog.selectFile(MakeFileNameFromTitle(facts.title) + '.' + dialog.defaultSuffix());
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&] { dialog.setDefaultSuffix(ExtensionOf(chosenFormat())); });
    MakeRoomForColumns(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;

    const QFileInfo file(dialog.selectedFiles().first());
    folder = file.path();
    // An extension that the user has typed says more than a filter that was left as it stood.
    const auto fits = [&file](Format format) {
        return ExtensionOf(format).startsWith(file.suffix().toLower());
    };
    // The chosen filter wins if the suffix fits it: `page.htm` stays Source under that filter,
    // since "html" starts with "htm". Otherwise the first offered format that fits is taken, so
    // `a.txt` under the archive filter becomes Text where that is offered. `a.pdf` fits none and
    // is written in the chosen format.
    const auto typed = std::ranges::find_if(formats, fits);
    return Target{file.filePath(), fits(chosenFormat()) || typed == formats.end() ? chosenFormat() : *typed};
}

void PageExport::Save(const CDocument& document, const Target& target, QWidget* window)
{
    // The lambda copies the target, since the one in SaveAs is gone once its if statement ends.
    const auto store = [=](const std::optional<QByteArray>& content) { Store(target.path, content, window); };
    // The page may have closed while the file dialog was open.
    if (!document.IsOpen())
        return ReportFailure(target.path, tr("The page has been closed."), window);

    switch (target.format) {
    case Format::Archive:
        return PageFiles::ReadArchive(document, window, store);
    case Format::Source:
        return PageFiles::ReadSource(document, window, store);
    case Format::Text:
        return ReadBodyText(document, window, [store](const std::optional<QString>& text) {
            store(text ? std::optional(text->toUtf8()) : std::nullopt);
        });
    case Format::Complete:
        // The engine writes to the path itself, so nothing goes through Store; an empty text means
        // success.
        return PageFiles::SaveComplete(document, target.path, window, [=](const QString& failure) {
            if (!failure.isEmpty())
                ReportFailure(target.path, failure, window);
        });
    }
}

void PageExport::ViewSource(const CDocument& document, const QString& title, ShellServices& shell)
{
    QWidget* window = shell.OwnerWindow();
    const QString path = TemporaryPath("source", title, ".html");
    ReadPageFacts(document, window, [=, &shell](const std::optional<PageFacts>& facts) {
        if (!facts)
            return;
        if (!facts->IsText())
            return ViewText(document, facts->title, shell);
        // Asked before the read, since the page may finish loading while its source is on the way.
        const bool partial = document.IsLoading();
        PageFiles::ReadSource(document, window, [=, &shell](const std::optional<QByteArray>& source) {
            if (!source) {
                PostMessage(window, tr("The source of this page could not be read."));
            } else if (Store(path, source, window)) {
                // The prefix makes the browser show the markup when no editor starts; a plain file
                // address would render it.
                ShowFile(path, "view-source:" + QUrl::fromLocalFile(path).toString(), shell);
                if (partial)
                    shell.SetStatusText(
                        tr("The page was still loading: its source holds only what had arrived."));
            }
        });
    });
}

void PageExport::ViewText(const CDocument& document, const QString& title, ShellServices& shell)
{
    ReadBodyText(
        document, shell.OwnerWindow(),
        [=, &shell, path = TemporaryPath("text", title, ".txt")](const std::optional<QString>& text) {
            if (text && ReplaceFile(path, text->toUtf8()))
                ShowFile(path, QUrl::fromLocalFile(path).toString(), shell);
        });
}

// An editor that is missing, or that cannot start here (such as one that needs a terminal), must not leave
// the user with nothing.
void PageExport::ShowFile(const QString& path, const QString& address, ShellServices& shell)
{
    if (!TryOpenInTextEditor(path))
        shell.OpenPage(address, OpenInFront);
}

void PageExport::OpenInHtmlEditor(const Program& editor, const CDocument& document, const QString& address,
                                  const QString& title, QWidget* window)
{
    const QUrl url = QUrl(address).adjusted(QUrl::RemoveFragment);
    // A local file is opened itself, so edits go into the original and not into a copy.
    if (url.isLocalFile() || editor.takesAddresses) {
        StartProgram(window, editor, {url}, {});
        return;
    }
    const QString path = EditedPath(title, ".html");
    PageFiles::ReadSource(document, window, [=](const std::optional<QByteArray>& source) {
        if (!path.isEmpty() && Store(path, source, window))
            StartProgram(window, editor, {QUrl::fromLocalFile(path)}, {});
    });
}

bool PageExport::PutShortcutOnDesktop(const QString& address, const QString& title, QWidget* window)
{
    const QString path = FreeFilePath(Folders::Desktop(), MakeFileNameFromTitle(title), ShortcutExtension);
    if (QDir().mkpath(Folders::Desktop()) && WriteInternetShortcut(address, path))
        return true;
    ReportFailure(path, {}, window);
    return false;
}

bool PageExport::Store(const QString& path, const std::optional<QByteArray>& content, QWidget* window)
{
    // This is the reason for missing content; ReplaceFile is given the same string for its own
    // failures. An empty body is content too, and is written.
    QString reason = tr("The page could not be read.");
    if (content && ReplaceFile(path, *content, &reason))
        return true;
    ReportFailure(path, reason, window);
    return false;
}

void PageExport::ReportFailure(const QString& path, const QString& reason, QWidget* window)
{
    // Both values go in with one arg() call, so that a `%2` in the path is not taken for the place
    // of the reason. trimmed() drops the line break when the reason is empty, as it is for a
    // shortcut.
    PostMessage(window, tr("%1 could not be saved.\n%2").arg(path, reason).trimmed());
}
