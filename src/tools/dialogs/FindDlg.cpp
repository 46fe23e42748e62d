/*
 * Searches the shell's current document for the typed text and shows the place of the match among
 * all matches. Both buttons lead to Find(), which passes the text, the case option and the
 * direction to PageText::Find(); the callback fills the result label. m_searched remembers the
 * document of the last search, so that it can get a call with an empty text when the search moves
 * to another document or the dialog is hidden.
 */
#include "tools/dialogs/FindDlg.h"

#include "platform/engine/PageText.h"
#include "platform/kit/Dialogs.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CFindDlg::CFindDlg(ShellServices& shell)
    : QDialog(shell.OwnerWindow()), m_shell(shell), m_text(new QLineEdit),
      m_matchCase(new QCheckBox(tr("Match &case"))), m_result(new QLabel)
{
    setWindowTitle(tr("Find"));
    auto* options = new QHBoxLayout;
    options->addWidget(m_matchCase);
    options->addWidget(m_result, 1, Qt::AlignRight);
    auto* layout = new QFormLayout(this);
    layout->addRow(tr("Fi&nd:"), m_text);
    layout->addRow(options);

    QDialogButtonBox* buttons = NewOkCancelButtons(*this);
    // Replaces the OK and Cancel buttons of the ready-made box with Close.
    buttons->setStandardButtons(QDialogButtonBox::Close);
    QPushButton* next = buttons->addButton(tr("&Find Next"), QDialogButtonBox::ActionRole);
    QPushButton* previous = buttons->addButton(tr("Find &Previous"), QDialogButtonBox::ActionRole);
    next->setDefault(true);
    layout->addRow(buttons);

    connect(next, &QPushButton::clicked, this, [this] { Find(false); });
    connect(previous, &QPushButton::clicked, this, [this] { Find(true); });
    // A result belongs to the text it was found for, so it goes as soon as the user types.
    connect(m_text, &QLineEdit::textEdited, m_result, &QLabel::clear);
}

void CFindDlg::Activate()
{
    show();
    activateWindow();
    m_text->setFocus();
    m_text->selectAll();
}

void CFindDlg::hideEvent(QHideEvent*)
{
    m_result->clear();
    // Before the first search there is no document to call.
    if (m_searched)
        PageText::Find(*m_searched, {});
}

void CFindDlg::Find(bool backward)
{
    const CDocument document = m_shell.CurrentDocument();
    // Must come before m_searched is overwritten, since afterwards the earlier document could no
    // longer be reached from here.
    if (m_searched && *m_searched != document)
        PageText::Find(*m_searched, {});
    m_searched = document;
    PageText::Find(document, m_text->text(), {m_matchCase->isChecked(), backward}, this,
                   [this](int match, int count) {
                       m_result->setText(count > 0 ? tr("%1 of %2").arg(match).arg(count) : tr("Not found"));
                   });
}
