#include "tools/dialogs/OpenUrlDlg.h"

#include "common/AddressSuggester.h"
#include "common/TypedUrls.h"
#include "platform/kit/Dialogs.h"
#include "platform/kit/Icons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int AddressColumns = 45;

} // namespace

QString COpenUrlDlg::FileFilter()
{
    return tr("HTML Files") + " (*.htm *.html *.mht);;" + tr("Image Files") + " (*.jpg *.gif *.jpeg);;" +
           tr("All Files") + " (*)";
}

COpenUrlDlg::COpenUrlDlg(QWidget* parent)
    : QDialog(parent), m_address(new QComboBox), m_newWindow(new QCheckBox(tr("Open in a &new window")))
{
    setWindowTitle(tr("Open"));
    m_address->setEditable(true);
    m_address->setInsertPolicy(QComboBox::NoInsert);
    m_address->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_address->setMinimumContentsLength(AddressColumns);
    for (const QString& address : TypedUrls::Load())
        m_address->addItem(Icon("link"), address);
    m_address->setCurrentIndex(-1);
    new CAddressSuggester(*m_address);

    auto* layout = new QFormLayout(this);
    layout->addRow(new QLabel(tr("Enter an address or the path of a file, and press OK.")));
    layout->addRow("URL:", m_address);
    layout->addRow(QString(), m_newWindow);
    QDialogButtonBox* buttons = NewOkCancelButtons(*this);
    connect(buttons->addButton(tr("&Browse..."), QDialogButtonBox::ActionRole), &QPushButton::clicked, this,
            &COpenUrlDlg::OnBrowse);
    layout->addRow(buttons);
}

QString COpenUrlDlg::Address() const
{
    return m_address->currentText().trimmed();
}

void COpenUrlDlg::accept()
{
    done(m_newWindow->isChecked() ? OpenInNewWindow : Accepted);
}

void COpenUrlDlg::OnBrowse()
{
    const QString path = QFileDialog::getOpenFileName(this, windowTitle(), {}, FileFilter());
    if (!path.isEmpty())
        m_address->setEditText(path);
    m_address->setFocus();
}
