/*
 * A plain-text control that takes lines, gives back bytes, and opens and saves files from its own
 * context menu. Text comes in through SetLines(), which relies on the caller to have checked the
 * limits, or through OnOpen(), which checks them itself. Both choose the wrap mode before the text
 * goes in. Content() turns the document back into bytes, also for Save As.
 */
#include "tools/dialogs/EditBoxCtrl.h"

#include "platform/desktop/Files.h"
#include "platform/desktop/Folders.h"
#include "platform/kit/Dialogs.h"

#include <QFileDialog>
#include <QMenu>

namespace {

// Wrapping a line costs time that grows with the square of its length.
constexpr qsizetype LongestWrappedLine = 10'000;

qsizetype LongestOf(const QStringList& lines)
{
    qsizetype longest = 0;
    for (const QString& line : lines)
        longest = std::max(longest, line.size());
    return longest;
}

QString TextOf(const QStringList& lines)
{
    // The lines "a" and "b" give "a\nb\n". No lines give an empty text, not a lone line end.
    return lines.isEmpty() ? QString() : lines.join('\n') + '\n';
}

} // namespace

CEditBoxCtrl::CEditBoxCtrl(QWidget* parent) : QPlainTextEdit(parent) {}

bool CEditBoxCtrl::CanShow(const QStringList& lines)
{
    return LongestOf(lines) <= LongestLine;
}

QString CEditBoxCtrl::TooLargeText(const QString& path)
{
    // The shift turns bytes into megabytes: 4 << 20 is shown as 4.
    return tr("%1 is too large to show as notes: it holds more than %2 MB, or a line of more than "
              "%3 characters.")
        .arg(path)
        .arg(LargestFile >> 20)
        .arg(QLocale().toString(LongestLine));
}

void CEditBoxCtrl::SetLines(const QStringList& lines)
{
    // Must come before the text is set, or a very long line would first be laid out with wrapping.
    WrapUnlessLong(lines);
    setPlainText(TextOf(lines));
}

void CEditBoxCtrl::WrapUnlessLong(const QStringList& lines)
{
    // One long line turns wrapping off for the whole control: 10,000 characters still wrap, 10,001
    // do not.
    setLineWrapMode(LongestOf(lines) > LongestWrappedLine ? NoWrap : WidgetWidth);
}

// toPlainText() would turn no-break spaces into blanks.
QByteArray CEditBoxCtrl::Content(QByteArrayView lineEnd) const
{
    const QString end = QString::fromLatin1(lineEnd);
    // The raw text has U+2029 between paragraphs and U+2028 for a break within one. Both become
    // the given line end.
    QString text = document()->toRawText();
    return text.replace(QChar::ParagraphSeparator, end).replace(QChar::LineSeparator, end).toUtf8();
}

bool CEditBoxCtrl::FitsToShow(const QByteArray& content)
{
    // The size is tested first, so that a content over the limit is never split into lines.
    return content.size() <= LargestFile && CanShow(SplitLines(content));
}

void CEditBoxCtrl::contextMenuEvent(QContextMenuEvent* event)
{
    // popup() returns at once, so the menu lives on the heap and deletes itself when it closes.
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto add = [this, menu](const QString& text, auto handler, bool enabled = true) {
        // Queued, so that a handler which opens a dialog runs from the event loop and not inside
        // the menu's own click handling.
        menu->addAction(text, this, handler, Qt::QueuedConnection)->setEnabled(enabled);
    };
    add(tr("&Undo"), &CEditBoxCtrl::undo, document()->isUndoAvailable());
    menu->addSeparator();
    add(tr("Select &All"), &CEditBoxCtrl::selectAll);
    add(tr("&Copy"), &CEditBoxCtrl::copy, textCursor().hasSelection());
    add(tr("Cu&t"), &CEditBoxCtrl::cut, textCursor().hasSelection());
    add(tr("&Paste"), &CEditBoxCtrl::paste, canPaste());
    menu->addSeparator();
    add(tr("&Save As..."), &CEditBoxCtrl::OnSaveAs);
    add(tr("&Open..."), &CEditBoxCtrl::OnOpen);
    menu->popup(event->globalPos());
}

void CEditBoxCtrl::OnSaveAs()
{
    QFileDialog dialog(this, tr("Save As"), Folders::DocumentsForDialogs(), tr("Text File") + " (*.txt)");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("txt");
    if (dialog.exec() != QDialog::Accepted)
        return;

    const QString path = dialog.selectedFiles().value(0);
    QString error;
    if (!ReplaceFile(path, Content(), &error))
        ShowMessage(this, tr("%1 cannot be written: %2").arg(path, error));
}

// The file replaces the notes as an edit, so that Undo brings them back.
void CEditBoxCtrl::OnOpen()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Open"), Folders::DocumentsForDialogs(),
                                                      tr("Text File") + " (*.txt);;" + tr("Webpage") +
                                                          " (*.htm *.html);;" + tr("All Files") + " (*)");
    if (path.isEmpty())
        return;
    bool isTooLarge = false;
    const auto content = ReadFileOfAtMost(path, LargestFile, &isTooLarge);
    if (isTooLarge) {
        ShowMessage(this, TooLargeText(path));
        return;
    }
    if (content) {
        const QStringList lines = SplitLines(*content);
        // Checked before anything changes, so a refused file leaves the notes and the wrap mode as
        // they were.
        if (!CanShow(lines)) {
            ShowMessage(this, TooLargeText(path));
            return;
        }
        WrapUnlessLong(lines);
        // Inserting over a full selection keeps the undo history, which setPlainText() would
        // clear.
        selectAll();
        insertPlainText(TextOf(lines));
        moveCursor(QTextCursor::Start);
    }
}
