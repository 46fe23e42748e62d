/*
 * Builds one form for all three kinds of message and varies it by what it shows: the answer field
 * appears only for a prompt, and an alert loses its Cancel button. The mute box stays hidden until
 * OfferToMute() is called. A preset answer goes in through SetAnswer(), and the two getters read
 * the fields directly, so they work for each kind.
 */
#include "platform/engine/detail/ScriptDialog.h"

#include "platform/kit/Dialogs.h"
#include "platform/kit/PlainText.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// More than this could push the buttons off the screen.
constexpr qsizetype LongestText = 2000;
constexpr int MostLines = 25;
constexpr int LeastWidth = 360;
constexpr int GreatestWidth = 800;

} // namespace

CScriptDialog::CScriptDialog(Kind kind, const QUrl& origin, const QString& text, QWidget* parent)
    : QDialog(parent), m_answer(new QLineEdit), m_mute(new QCheckBox(tr("&No more messages from this page")))
{
    // The encoded form shows an international name as xn-- text, so a letter of another script is
    // not taken for the Latin one it resembles. An origin without a host gets the neutral title.
    const QString host = origin.host(QUrl::FullyEncoded);
    setWindowTitle(host.isEmpty() ? tr("Message from the page") : tr("Message from %1").arg(host));

    QLabel* message = NewPlainLabel(text.left(LongestText).section('\n', 0, MostLines - 1));
    message->setMinimumWidth(LeastWidth);
    message->setMaximumWidth(GreatestWidth);
    message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QDialogButtonBox* buttons = NewOkCancelButtons(*this);
    if (kind == Kind::Alert)
        buttons->setStandardButtons(QDialogButtonBox::Ok);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(message);
    layout->addWidget(m_answer);
    layout->addWidget(m_mute);
    layout->addWidget(buttons);
    // Only after the layout has made the fields children of the dialog: shown without a parent,
    // m_answer would come up as a window of its own.
    m_answer->setVisible(kind == Kind::Prompt);
    m_mute->hide();
    if (kind == Kind::Prompt)
        m_answer->setFocus();
}

void CScriptDialog::SetAnswer(const QString& answer)
{
    m_answer->setText(answer);
    m_answer->selectAll();
}

QString CScriptDialog::Answer() const
{
    return m_answer->text();
}

void CScriptDialog::OfferToMute()
{
    m_mute->show();
}

bool CScriptDialog::IsMuteChosen() const
{
    return m_mute->isChecked();
}
