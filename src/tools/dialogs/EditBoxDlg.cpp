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
}

// A file that cannot be read, or only in part, must survive: the notes of this run go beside it.
void CEditBoxDlg::LoadNotes()
{
    bool isLarge = false;
    const auto content = ReadFileOfAtMost(m_path, CEditBoxCtrl::LargestFile, &isLarge);
    const QStringList lines = SplitLines(content.value_or(QByteArray()));
    const bool isTooLarge = isLarge || !CEditBoxCtrl::CanShow(lines);
    m_editor->SetLines(isTooLarge ? QStringList() : lines);
    if (isTooLarge) {
        QTimer::singleShot(0, this, [this, notes = m_path] {
            PostNotice(this, CEditBoxCtrl::TooLargeText(notes) + ' ' +
                                 tr("It is kept as it is, and the notes that you type now go to %1.")
                                     .arg(QFileInfo(m_path).fileName()));
        });
    }
    if (isTooLarge || (content ? !DecodesWithoutLoss(*content) : QFileInfo::exists(m_path))) {
        m_path = FreeFilePath(Folders::Program(), "EditBox", ".txt");
        // Not in the title, which the narrow window would cut.
        auto* where = new QLabel(tr("Kept in %1").arg(QFileInfo(m_path).fileName()));
        where->setTextFormat(Qt::PlainText);
        where->setWordWrap(true);
        where->setMargin(LabelMargin);
        static_cast<QVBoxLayout*>(layout())->insertWidget(0, where);
    }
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
    QString error;
    if (m_editor->document()->isModified() && !ReplaceFile(m_path, m_editor->Content(), &error))
        return tr("The notes cannot be written to %1: %2").arg(m_path, error);
    m_editor->document()->setModified(false);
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
