/*
 * Lets the user change which keys call the command chosen in the picker. A new choice or a pressed
 * key refreshes the list, the clash text and the buttons. Every change goes to the router's
 * keyboard first and then through ApplyChange, which installs the keys and shows the new state.
 */
#include "platform/kit/customize/KeyboardPage.h"

#include "platform/kit/CommandRouter.h"
#include "platform/kit/Dialogs.h"
#include "platform/kit/PlainText.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

// Takes one key with its modifiers, where its base would wait for a sequence.
class CKeyEdit : public QKeySequenceEdit
{
protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Escape is passed on to the parent widgets instead of being recorded as a key.
        if (event->matches(QKeySequence::Cancel)) {
            event->ignore();
            return;
        }
        QKeySequenceEdit::keyPressEvent(event);
        // The base can collect several keys and reports the end only after a pause. Here the first
        // key is kept and reported at once. A modifier alone leaves the sequence empty, so nothing
        // is reported.
        if (!keySequence().isEmpty()) {
            setKeySequence(keySequence()[0]);
            Q_EMIT editingFinished();
        }
    }
};

} // namespace

CKeyboardPage::CKeyboardPage(CCommandRouter& router, CommandCategories categories)
    : m_router(router), m_picker(new CCommandPicker(router, std::move(categories))), m_keys(new QListWidget),
      m_newKey(new CKeyEdit), m_clash(NewPlainLabel({}))
{
    auto* actions = new QHBoxLayout;
    m_assign = AddPushButton(*actions, tr("&Assign"), [this] { OnAssign(); });
    m_remove = AddPushButton(*actions, tr("&Remove"), [this] { OnRemove(); });
    AddPushButton(*actions, tr("Re&set All"), [this] { OnResetAll(); });
    m_clash->setMinimumHeight(2 * fontMetrics().lineSpacing());

    auto* form = new QFormLayout;
    form->setRowWrapPolicy(QFormLayout::WrapAllRows);
    form->addRow(tr("C&urrent keys:"), m_keys);
    form->addRow(tr("Press a &new key:"), m_newKey);
    form->addRow(m_clash);
    form->addRow(actions);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_picker);
    layout->addLayout(form);

    connect(m_picker, &CCommandPicker::CurrentChanged, this, &CKeyboardPage::ShowKeys);
    connect(m_newKey, &QKeySequenceEdit::editingFinished, this, &CKeyboardPage::OnKeyPressed);
    // The picker selected its first row before the connections were made, so the first display is
    // started here.
    ShowKeys();
}

void CKeyboardPage::ShowKeys()
{
    m_keys->clear();
    for (const QKeySequence& key : m_router.KeysOf(m_picker->Current()))
        m_keys->addItem(key.toString(QKeySequence::NativeText));
    m_keys->setCurrentRow(0);
    m_remove->setEnabled(m_keys->count() > 0);
    // The clash and the Assign button also depend on the command, so they are worked out again for
    // a key already entered.
    OnKeyPressed();
}

void CKeyboardPage::OnKeyPressed()
{
    const QKeySequence key = m_newKey->keySequence();
    const CommandInfo* owner = m_router.Find(m_router.Keyboard().OwnerOf(key));
    // A key that the command already owns is no clash. The text is only a warning and does not
    // disable Assign.
    m_clash->setText(owner && owner->id != m_picker->Current()
                         ? tr("This key would be taken from \"%1\".").arg(owner->Label())
                         : QString());
    m_assign->setEnabled(!key.isEmpty() && m_picker->Current() != NoCommand);
}

void CKeyboardPage::OnAssign()
{
    m_router.Keyboard().Assign(m_newKey->keySequence(), m_picker->Current());
    ApplyChange();
}

void CKeyboardPage::OnRemove()
{
    // ShowKeys lists the keys in the order of KeysOf, so the row is also the index there. With no
    // row, value(-1) gives an empty sequence.
    m_router.Keyboard().Remove(m_router.KeysOf(m_picker->Current()).value(m_keys->currentRow()));
    ApplyChange();
}

void CKeyboardPage::OnResetAll()
{
    m_router.Keyboard().ResetAll();
    ApplyChange();
}

void CKeyboardPage::ApplyChange()
{
    m_router.InstallKeys();
    m_newKey->clear();
    ShowKeys();
}
