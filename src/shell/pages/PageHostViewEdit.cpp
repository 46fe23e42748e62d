#include "common/CommandIds.h"
#include "platform/engine/PageCookie.h"
#include "platform/engine/PageEditing.h"
#include "platform/kit/Dialogs.h"
#include "platform/kit/PlainText.h"
#include "shell/frame/WMain.h"
#include "shell/pages/PageHostView.h"
#include "tools/dialogs/CookieEditDlg.h"
#include "tools/dialogs/FindDlg.h"

#include <QLineEdit>

void CPageHostView::BindEditCommands()
{
    m_commands.Bind(Cmd::EditUndo, this, &CPageHostView::OnEditUndo);
    m_commands.Bind(Cmd::EditRedo, this, &CPageHostView::OnEditRedo);
    m_commands.Bind(Cmd::EditCut, this, &CPageHostView::OnEditCut);
    m_commands.Bind(Cmd::EditCopy, this, &CPageHostView::OnEditCopy);
    m_commands.Bind(Cmd::EditPaste, this, &CPageHostView::OnEditPaste);
    m_commands.Bind(Cmd::EditSelectAll, this, &CPageHostView::OnEditSelectAll);
    m_commands.Bind(Cmd::Find, this, &CPageHostView::OnFind);
    m_commands.Bind(Cmd::DesignMode, this, &CPageHostView::OnDesignMode);
    m_commands.BindState(Cmd::DesignMode, this, &CPageHostView::OnUpdateDesignMode);
    BindPageCommand(Cmd::EditCookie, &CPageHostView::OnEditCookie);
}

// Every kind of edit field has a slot of that name.
void CPageHostView::EditAtFocus(EditAction action, const char* slot)
{
    QWidget* focus = m_frame.focusWidget();
    if (const auto* box = qobject_cast<QComboBox*>(focus))
        focus = box->lineEdit();

    if (!focus || isAncestorOf(focus))
        Edit(CurrentPage().GetDocument(), action);
    else if (focus->metaObject()->indexOfSlot(QByteArray(slot).append("()")) >= 0)
        QMetaObject::invokeMethod(focus, slot);
}

void CPageHostView::OnEditUndo()
{
    if (m_frame.focusWidget() == &m_frame.AddressBox())
        m_frame.AddressBox().lineEdit()->undo();
    else
        Edit(CurrentPage().GetDocument(), EditAction::Undo);
}

void CPageHostView::OnEditRedo()
{
    Edit(CurrentPage().GetDocument(), EditAction::Redo);
}

void CPageHostView::OnEditCut()
{
    EditAtFocus(EditAction::Cut, "cut");
}

void CPageHostView::OnEditCopy()
{
    EditAtFocus(EditAction::Copy, "copy");
}

void CPageHostView::OnEditPaste()
{
    EditAtFocus(EditAction::Paste, "paste");
}

void CPageHostView::OnEditSelectAll()
{
    EditAtFocus(EditAction::SelectAll, "selectAll");
}

void CPageHostView::OnFind()
{
    if (!m_pFindDlg) {
        m_pFindDlg = new CFindDlg(m_frame);
        connect(&m_frame, &CWMain::Closed, m_pFindDlg, &QDialog::hide);
    }
    m_pFindDlg->Activate();
}

void CPageHostView::OnDesignMode()
{
    CurrentPage().ToggleDesignMode();
}

CommandState CPageHostView::OnUpdateDesignMode() const
{
    return CheckedIf(CurrentPage().IsInDesignMode());
}

namespace {

// The editor takes any number of lines, and a message box must stay on the screen.
QString RefusedCookieList(const QStringList& refused)
{
    constexpr qsizetype MostShown = 10;
    constexpr qsizetype LongestShown = 100;
    QStringList lines;
    for (const QString& pair : refused.first(std::min(refused.size(), MostShown)))
        lines.append(SingleLine(pair.size() > LongestShown ? pair.first(LongestShown) + "..." : pair));
    if (refused.size() > MostShown)
        lines.append("...");
    return lines.join('\n');
}

} // namespace

void CPageHostView::OnEditCookie()
{
    const CDocument document = CurrentPage().GetDocument();
    ReadPageCookie(document, this, [this, document](const std::optional<PageCookie>& read) {
        if (!read)
            ShowMessage(&m_frame, CookieFailure);
        const PageCookie cookie = read.value_or(PageCookie());
        CCookieEditDlg dialog(cookie.text, &m_frame);
        if (dialog.exec() != QDialog::Accepted)
            return;
        WritePageCookie(document, {cookie.origin, dialog.Cookie()}, this,
                        [this](const std::optional<QStringList>& refused) {
                            if (!refused)
                                PostMessage(&m_frame, CookieFailure);
                            else if (!refused->isEmpty())
                                PostMessage(&m_frame,
                                            QString(CookieFailure) + '\n' + RefusedCookieList(*refused));
                        });
    });
}
