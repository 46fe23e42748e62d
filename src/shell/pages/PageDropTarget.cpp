#include "shell/pages/PageDropTarget.h"

#include "common/Drops.h"
#include "common/FileNames.h"
#include "platform/desktop/Files.h"
#include "platform/desktop/Folders.h"
#include "platform/kit/Dialogs.h"
#include "shell/app/BrowserApp.h"
#include "shell/frame/WMain.h"
#include "tools/dialogs/DragSaveDlg.h"

#include <QMimeData>

namespace {

constexpr QLatin1StringView TextExtension(".txt");
constexpr qsizetype CharactersInName = 8;
constexpr qsizetype LongestPath = 250;

// Only the name is cut, since a shortened folder would be another one.
QString CutToLongestPath(const QString& folder, const QString& name)
{
    return name.left(std::max(LongestPath - folder.size() - 1, CharactersInName));
}

// Caches number the copies of a file, as in "image[1].gif".
QString WithoutCopyNumber(const QString& name)
{
    const qsizetype open = name.lastIndexOf('[');
    const qsizetype close = name.lastIndexOf(']');
    const QString rest = open > 0 && open < close ? name.first(open) + name.sliced(close + 1) : name;
    return rest.count('.') == rest.size() ? name : rest;
}

} // namespace

// At every move, because the page wipes the status text when a drag leaves its link.
void CPageDropTarget::DragOver()
{
    SetStatusColor(Qt::blue);
    m_frame.SetStatusText(tr(
        "Press 'CTRL' to save the selected text, otherwise drop the text or URL to open it in a new tab."));
}

void CPageDropTarget::DragLeave()
{
    m_frame.SetStatusText({});
    SetStatusColor({});
}

void CPageDropTarget::Drop(const QMimeData& data, Qt::KeyboardModifiers keys, bool fromOutside)
{
    // The drag is over, and so is the hint, with any link text that the drag passed.
    DragLeave();
    // Files come first, because their sources offer their names as text too.
    if (const QStringList files = DroppedFiles(data); fromOutside && !files.isEmpty()) {
        SavePicture(files.first());
    } else if (!keys.testFlag(Qt::ControlModifier)) {
        OpenText(DroppedAddress(data));
    } else if (const QString text = data.text().trimmed(); !text.isEmpty()) {
        // The source waits until the drop returns, so no dialog may run inside it.
        const QString title = m_frame.View().CurrentPage().GetLocationName();
        QTimer::singleShot(0, this, [this, title, text] { SaveText(title, text); });
    }
}

void CPageDropTarget::SetStatusColor(const QColor& color)
{
    m_frame.StatusBar().Pane(CMainStatusBar::TextPane).SetTextColor(color);
}

void CPageDropTarget::OpenText(const QString& address)
{
    if (address.isEmpty())
        return;
    theApp->PlaySound(Sound::New);
    m_frame.OpenPage(address, ReuseBlank, address);
}

void CPageDropTarget::SaveText(const QString& pageTitle, QString text)
{
    const QString folder = Folders::Documents();
    if (!QDir().mkpath(folder))
        return;
    const QString name = MakeFileNameFromTitle(pageTitle + " - " + text.left(CharactersInName) + "...");
    QString path = FreeFilePath(folder, CutToLongestPath(folder, name), TextExtension);

    if (!Profile::Read(Settings::NoPromptDragSaving)) {
        CDragSaveDlg dialog(path.chopped(TextExtension.size()), text, &m_frame);
        if (dialog.exec() != QDialog::Accepted || dialog.Path().isEmpty())
            return;
        text = dialog.Text();
        path = QDir(folder).absoluteFilePath(dialog.Path());
        if (!path.endsWith(TextExtension))
            path += TextExtension;
    }

    if (QString error; !ReplaceFile(path, text.toUtf8(), &error)) {
        PostMessage(&m_frame, tr("%1 could not be saved.\n%2").arg(path, error));
    } else {
        m_frame.SetStatusText("TXT File Saved");
        theApp->PlaySound(Sound::UserSelect);
    }
}

void CPageDropTarget::SavePicture(const QString& source)
{
    if (!QFileInfo(source).isFile())
        return;
    const QString folder = Folders::Pictures();
    if (folder.isEmpty()) {
        PostMessage(&m_frame, "Get My Picture Dirctory Failed.");
        return;
    }

    const QFileInfo target(folder + '/' + WithoutCopyNumber(QFileInfo(source).fileName()));
    if (HaveSameContent(source, target.filePath()))
        return;
    const QString base = target.completeBaseName();
    const QString path = FreeFilePath(folder, base, target.fileName().sliced(base.size()));
    QString error = qt_error_string(EACCES);
    if (!QDir().mkpath(folder) || !CopyToNewFile(source, path, &error))
        PostMessage(&m_frame, tr("The picture could not be saved.") + '\n' + error);
}
