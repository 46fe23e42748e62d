#include "tools/dialogs/EditBoxCtrl.h"

#include "platform/desktop/Files.h"
#include "platform/desktop/Folders.h"
#include "platform/kit/Dialogs.h"

#include <QFileDialog>
#include <QMenu>

namespace {

QString TextOf(const QStringList& lines)
{
    return lines.isEmpty() ? QString() : lines.join('\n') + '\n';
}

} // namespace

CEditBoxCtrl::CEditBoxCtrl(QWidget* parent) : QPlainTextEdit(parent) {}

void CEditBoxCtrl::SetLines(const QStringList& lines)
{
    setPlainText(TextOf(lines));
}

// toPlainText() would turn no-break spaces into blanks.
QByteArray CEditBoxCtrl::Content() const
{
    QString text = document()->toRawText();
    return text.replace(QChar::ParagraphSeparator, "\r\n").replace(QChar::LineSeparator, "\r\n").toUtf8();
}

void CEditBoxCtrl::contextMenuEvent(QContextMenuEvent* event)
{
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto add = [this, menu](const QString& text, auto handler, bool enabled = true) {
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
    if (const auto lines = ReadLines(path)) {
        selectAll();
        insertPlainText(TextOf(*lines));
        moveCursor(QTextCursor::Start);
    }
}
