#include "tools/dialogs/TipOfDayDlg.h"

#include "common/Settings.h"
#include "platform/kit/Dialogs.h"
#include "platform/kit/Icons.h"
#include "platform/kit/PlainText.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int BulbSize = 40;
constexpr int TipColumns = 52;
constexpr int TipLines = 5;
constexpr double HeadingScale = 1.4;

// A label wraps only between words, and a long word would widen the dialog past the screen. A break is
// allowed inside a word after this many letters.
QString WithBreaksInLongWords(const QString& text)
{
    constexpr int LongestUnbroken = 20;
    constexpr QChar MayBreak(0x200B);
    QString broken;
    broken.reserve(text.size() + text.size() / LongestUnbroken);
    int run = 0;
    for (const QChar character : text) {
        run = character.isSpace() ? 0 : run + 1;
        // Not inside a pair of surrogates.
        if (run > LongestUnbroken && !character.isLowSurrogate()) {
            broken += MayBreak;
            run = 1;
        }
        broken += character;
    }
    return broken;
}

} // namespace

CTipOfDayDlg::CTipOfDayDlg(QWidget* parent)
    : QDialog(parent), m_tip(NewPlainLabel(tr("The file tips.txt is not in the program folder."))),
      m_showAtStartup(new QCheckBox(tr("&Show tips at start-up")))
{
    setWindowTitle(tr("Tip of the Day"));
    m_showAtStartup->setChecked(!Profile::Read(Settings::NoTipAtStartup));

    auto* row = new QHBoxLayout;
    row->addWidget(m_showAtStartup, 1);
    AddPushButton(*row, tr("&Next Tip"), [this] { OnNextTip(); })->setEnabled(m_tips.IsOpen());
    QPushButton* close = AddPushButton(*row, tr("&Close"), [this] { OnOK(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateCard());
    layout->addLayout(row);
    close->setDefault(true);
    close->setFocus();
    if (m_tips.IsOpen())
        OnNextTip();
}

QWidget* CTipOfDayDlg::CreateCard()
{
    auto* card = new QFrame;
    card->setFrameShape(QFrame::StyledPanel);
    card->setBackgroundRole(QPalette::Base);
    card->setAutoFillBackground(true);

    auto* bulb = new QLabel;
    bulb->setPixmap(Icon("tip").pixmap(BulbSize));
    auto* heading = new QLabel(tr("Did you know..."));
    QFont large = font();
    large.setBold(true);
    large.setPointSizeF(large.pointSizeF() * HeadingScale);
    heading->setFont(large);
    m_tip->setAlignment(Qt::AlignTop);
    m_tip->setMinimumSize(TipColumns * fontMetrics().horizontalAdvance('x'),
                          TipLines * fontMetrics().lineSpacing());

    auto* grid = new QGridLayout(card);
    grid->addWidget(bulb, 0, 0);
    grid->addWidget(heading, 0, 1);
    grid->addWidget(m_tip, 1, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(1, 1);
    return card;
}

void CTipOfDayDlg::OnNextTip()
{
    m_tip->setText(WithBreaksInLongWords(m_tips.ReadNextTip()));
}

void CTipOfDayDlg::OnOK()
{
    Profile::Write(Settings::NoTipAtStartup, !m_showAtStartup->isChecked());
    accept();
}
