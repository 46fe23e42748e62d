#include "tools/dialogs/PageInfoDlgs.h"

#include "common/AddressParts.h"
#include "platform/kit/Dialogs.h"
#include "platform/kit/PlainText.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>

namespace {

constexpr int ValueWidth = 400;

} // namespace

CPageInfoDlg::CPageInfoDlg(const QString& caption, QWidget* parent)
    : QDialog(parent), m_rows(new QFormLayout(this))
{
    setWindowTitle(caption);
}

// A field, because a title or an address can be of any length, and the user may want to copy it.
void CPageInfoDlg::AddFact(const QString& name, const QString& value)
{
    if (value.isEmpty())
        return;
    auto* field = new QLineEdit(SingleLine(value));
    field->setReadOnly(true);
    field->setFrame(false);
    field->setMinimumWidth(ValueWidth);
    field->setCursorPosition(0);
    field->setFocusPolicy(Qt::ClickFocus);
    QPalette plain = field->palette();
    plain.setColor(QPalette::Base, Qt::transparent);
    field->setPalette(plain);
    m_rows->addRow(name, field);
}

void CPageInfoDlg::AddConnection(const QString& address, SecurityLevel level)
{
    QString connection = tr("Not encrypted");
    if (level == SecurityEncrypted)
        connection = tr("Encrypted, with a verified certificate");
    else if (level == SecurityMixed)
        connection = tr("Encrypted, but parts of the page are not");
    else if (!NeedsNetwork(QUrl(address)))
        connection = tr("None; the page is on this computer");
    AddFact(tr("Connection:"), connection);
}

CPropertiesDlg::CPropertiesDlg(const PageFacts& facts, SecurityLevel level, QWidget* parent)
    : CPageInfoDlg(tr("Properties"), parent)
{
    AddFact(tr("Title:"), facts.title);
    AddFact(tr("Address:"), facts.address);
    AddFact(tr("Type:"), facts.contentType);
    AddFact(tr("Encoding:"), facts.characterSet);
    AddFact(tr("Size:"), facts.size > 0 ? locale().formattedDataSize(facts.size) : QString());
    AddFact(tr("Modified:"),
            locale().toString(QDateTime::fromString(facts.lastModified, "MM/dd/yyyy HH:mm:ss"),
                              QLocale::ShortFormat));
    AddConnection(facts.address, level);

    QDialogButtonBox* buttons = NewOkCancelButtons(*this);
    buttons->setStandardButtons(QDialogButtonBox::Close);
    m_rows->addRow(buttons);
}

CSecurityDlg::CSecurityDlg(const QString& address, SecurityLevel level, DownloadControl flags,
                           QWidget* parent)
    : CPageInfoDlg(tr("Security"), parent), m_flags(flags), m_scripts(new QCheckBox(tr("Run &scripts"))),
      m_plugIns(new QCheckBox(tr("Run &plug-ins")))
{
    AddFact(tr("Address:"), address);
    AddFact(tr("Server:"), ServerOf(address));
    AddConnection(address, level);

    m_scripts->setChecked(!flags.testFlag(DownloadFlag::NoScripts));
    m_plugIns->setChecked(!flags.testFlag(DownloadFlag::NoActiveX));
    auto* group = new QGroupBox(tr("In all pages"));
    auto* switches = new QVBoxLayout(group);
    switches->addWidget(m_scripts);
    switches->addWidget(m_plugIns);
    m_rows->addRow(group);
    m_rows->addRow(NewOkCancelButtons(*this));
}

DownloadControl CSecurityDlg::Flags() const
{
    return DownloadControl(m_flags)
        .setFlag(DownloadFlag::NoScripts, !m_scripts->isChecked())
        .setFlag(DownloadFlag::NoActiveX, !m_plugIns->isChecked());
}
