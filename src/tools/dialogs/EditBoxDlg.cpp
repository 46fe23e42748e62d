#include "tools/dialogs/EditBoxDlg.h"

#include "common/FileNames.h"
#include "platform/desktop/Files.h"
#include "platform/desktop/Folders.h"
#include "platform/desktop/Profile.h"
#include "platform/kit/Dialogs.h"
#include "tools/dialogs/EditBoxCtrl.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

constexpr IntSetting Top{"mainframe", "EditBoxtop", 400};
constexpr IntSetting Left{"mainframe", "EditBoxleft", 600};
constexpr IntSetting Width{"mainframe", "EditBoxwidth", 180};
constexpr IntSetting Height{"mainframe", "EditBoxheight", 140};
constexpr int LeastHeightOnScreen = 40;
constexpr int SaveAfterTypingMs = 1000;
constexpr int LabelMargin = 3;

// Notes in another system's code page are decoded and can be written back in UTF-8. Bytes that decode to
// nothing would be lost by that.
bool DecodesWithoutLoss(const QByteArray& content)
{
    return content.isValidUtf8() || !DecodeText(content).contains(QChar::ReplacementCharacter);
}

// Where the notes go while EditBox.txt cannot take them; the next start shows them from there.
constexpr char OverflowName[] = "EditBox[1].txt";

// The notes keep the line ends that their file has. A new file gets CR LF, as notes always had.
QByteArray LineEndOf(const QByteArray& content)
{
    const qsizetype end = content.indexOf('\n');
    return end == 0 || (end > 0 && content[end - 1] != '\r') ? "\n" : "\r\n";
}

} // namespace

CEditBoxDlg::CEditBoxDlg(QWidget* parent)
    : QDialog(parent), m_editor(new CEditBoxCtrl), m_path(Folders::ProgramFile("EditBox.txt"))
{
    setWindowTitle(tr("Editor"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_editor);
    LoadNotes();
    RestorePlace();

    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(SaveAfterTypingMs);
    // A failure here is told when the user closes the window or the program.
    connect(&m_saveTimer, &QTimer::timeout, this, [this] { std::ignore = SaveNotes(); });
    connect(m_editor, &CEditBoxCtrl::textChanged, &m_saveTimer, qOverload<>(&QTimer::start));
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, [this] {
        if (m_isAsking)
            return;
        if (const auto complaint = TakeChangesOnDisk())
            PostMessage(this, *complaint);
        else if (m_editor->document()->isModified())
            std::ignore = SaveNotes(); // the notes that were kept go into the file at once
        WatchFile();
    });
    WatchFile();
}

CEditBoxDlg::Reading CEditBoxDlg::ReadNotes(const QString& path)
{
    bool isLarge = false;
    const auto content = ReadFileOfAtMost(path, CEditBoxCtrl::LargestFile, &isLarge);
    if (!content)
        return isLarge ? Reading::Unfit : Exists(path) ? Reading::Unreadable : Reading::Missing;
    if (!CEditBoxCtrl::CanShow(SplitLines(*content)))
        return Reading::Unfit;
    ShowText(*content);
    if (!DecodesWithoutLoss(*content))
        return Reading::Lossy;
    m_known = content;
    return Reading::Shown;
}

void CEditBoxDlg::ShowText(const QByteArray& content)
{
    m_editor->SetLines(SplitLines(content));
    m_editor->document()->setModified(false);
    m_lineEnd = LineEndOf(content);
}

// A file that cannot be read, or only in part, must survive: the notes go to the one overflow file, which
// the next start shows for as long as the file stays so.
void CEditBoxDlg::LoadNotes()
{
    const Reading notes = ReadNotes(m_path);
    if (notes == Reading::Shown || notes == Reading::Missing)
        return;
    const QString tooLarge = notes == Reading::Unfit ? CEditBoxCtrl::TooLargeText(m_path) : QString();
    m_path = Folders::ProgramFile(OverflowName);
    const Reading overflow = ReadNotes(m_path);
    if (overflow == Reading::Missing && notes == Reading::Lossy)
        m_editor->document()->setModified(true); // what is shown goes to the overflow file
    else if (overflow != Reading::Shown && overflow != Reading::Missing)
        m_path = FreeFilePath(Folders::Program(), "EditBox", ".txt");
    if (!tooLarge.isEmpty()) {
        QTimer::singleShot(0, this, [this, tooLarge] {
            PostNotice(this, tooLarge + ' ' +
                                 tr("It is kept as it is, and the notes that you type now go to %1.")
                                     .arg(QFileInfo(m_path).fileName()));
        });
    }
    ShowWhere();
}

void CEditBoxDlg::ShowWhere()
{
    // Not in the title, which the narrow window would cut.
    auto* where = new QLabel(tr("Kept in %1").arg(QFileInfo(m_path).fileName()));
    where->setTextFormat(Qt::PlainText);
    where->setWordWrap(true);
    where->setMargin(LabelMargin);
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, where);
}

void CEditBoxDlg::WatchFile()
{
    if (!m_watcher.files().isEmpty())
        m_watcher.removePaths(m_watcher.files());
    if (IsFile(m_path))
        m_watcher.addPath(m_path);
}

std::optional<QByteArray> CEditBoxDlg::DiskContent() const
{
    return ReadFileOfAtMost(m_path, CEditBoxCtrl::LargestFile);
}

std::optional<QString> CEditBoxDlg::TakeChangesOnDisk()
{
    // What is not a file is no change of notes, and is refused when they are written.
    if (!IsFile(m_path) || QFileInfo(m_path).isSymLink()) {
        m_known.reset();
        return std::nullopt;
    }
    const auto onDisk = DiskContent();
    if (onDisk && onDisk == m_known)
        return std::nullopt;
    const bool canShow = onDisk && CEditBoxCtrl::FitsToShow(*onDisk) && DecodesWithoutLoss(*onDisk);
    const bool isModified = m_editor->document()->isModified();
    if (!isModified && canShow) {
        ShowText(*onDisk);
        m_known = onDisk;
    }
    // With nothing unsaved and a text that cannot be shown, the file stays as it is until notes are typed.
    return isModified ? ResolveConflict(canShow) : std::nullopt;
}

// Neither text is lost: the one that is not chosen is kept in a file of its own beside the notes.
std::optional<QString> CEditBoxDlg::ResolveConflict(bool canShowTheirs)
{
    const QFileInfo notes(m_path);
    const QString kept = FreeFilePath(notes.path(), "EditBox-kept", ".txt");
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(),
                    tr("%1 was changed by another program while this window held notes that were not "
                       "yet written.")
                            .arg(notes.fileName()) +
                        "\n\n" +
                        tr("Keep the notes of this window in it? The other text is kept in %1.")
                            .arg(QFileInfo(kept).fileName()),
                    QMessageBox::NoButton, this);
    box.setTextFormat(Qt::PlainText);
    QPushButton* keepMine = box.addButton(tr("&Keep These Notes"), QMessageBox::AcceptRole);
    QPushButton* takeTheirs =
        canShowTheirs ? box.addButton(tr("&Show the New Text"), QMessageBox::RejectRole) : nullptr;
    box.setDefaultButton(keepMine);
    box.setEscapeButton(keepMine);
    m_isAsking = true;
    box.exec();
    m_isAsking = false;

    if (takeTheirs && box.clickedButton() == takeTheirs) {
        if (!CreateNewFile(kept, m_editor->Content(m_lineEnd)))
            return tr("The notes cannot be written to %1.").arg(kept);
        if (const auto onDisk = DiskContent()) {
            ShowText(*onDisk);
            m_known = onDisk;
        }
        return std::nullopt;
    }
    if (!MoveEntry(m_path, kept))
        return tr("The notes cannot be written to %1: %2").arg(kept, qt_error_string(errno));
    m_known.reset();
    return std::nullopt;
}

void CEditBoxDlg::RestorePlace()
{
    const QPoint corner(Profile::Read(Left), Profile::Read(Top));
    const QScreen* screenThere = QGuiApplication::screenAt(corner);
    const QRect workArea = (screenThere ? screenThere : screen())->availableGeometry();
    resize(QSize(Profile::Read(Width), Profile::Read(Height)).boundedTo(workArea.size()));

    // A dialog that is not moved is centred over its parent.
    if (screenThere && corner.y() < workArea.bottom() + 1 - LeastHeightOnScreen &&
        corner.x() <= workArea.right())
        move(corner);
}

std::optional<QString> CEditBoxDlg::Save()
{
    Profile::Write(Top, y());
    Profile::Write(Left, x());
    Profile::Write(Width, width());
    Profile::Write(Height, height());
    return SaveNotes();
}

std::optional<QString> CEditBoxDlg::SaveNotes()
{
    m_saveTimer.stop();
    if (m_isAsking)
        return std::nullopt;
    if (const auto complaint = TakeChangesOnDisk())
        return complaint;
    if (!m_editor->document()->isModified())
        return std::nullopt;

    const QByteArray content = m_editor->Content(m_lineEnd);
    if (!CEditBoxCtrl::FitsToShow(content)) {
        return tr("The notes are not written to %1, since the editor could not show them at the next "
                  "start: they hold more than %2 MB, or a line of more than %3 characters. Make them "
                  "shorter, or save them elsewhere with Save As.")
            .arg(m_path)
            .arg(CEditBoxCtrl::LargestFile >> 20)
            .arg(QLocale().toString(CEditBoxCtrl::LongestLine));
    }
    QString error;
    if (!ReplaceFile(m_path, content, &error))
        return tr("The notes cannot be written to %1: %2").arg(m_path, error);
    m_known = content;
    m_editor->document()->setModified(false);
    WatchFile();
    return std::nullopt;
}

bool CEditBoxDlg::SaveBeforeExit()
{
    while (const auto complaint = Save()) {
        show();
        raise();
        activateWindow();
        QMessageBox box(
            QMessageBox::Warning, QApplication::applicationName(),
            *complaint + "\n\n" +
                tr("The notes stay in this window until you discard them. Cancel keeps the program "
                   "open, so that you can save them elsewhere with Save As."),
            QMessageBox::Retry | QMessageBox::Discard | QMessageBox::Cancel, this);
        box.setTextFormat(Qt::PlainText);
        box.setDefaultButton(QMessageBox::Retry);
        switch (box.exec()) {
        case QMessageBox::Retry:
            continue;
        case QMessageBox::Discard:
            m_editor->document()->setModified(false);
            return true;
        default:
            return false;
        }
    }
    return true;
}

void CEditBoxDlg::reject()
{
    if (const auto complaint = Save())
        ShowMessage(this, *complaint);
    else
        QDialog::reject();
}
