#include "tools/dialogs/InternetOptionsDlg.h"

#include "common/CommandIds.h"
#include "platform/engine/Address.h"
#include "platform/engine/WebSettings.h"
#include "platform/kit/Dialogs.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QPushButton* NewButton(const QString& text)
{
    auto* button = new QPushButton(text);
    button->setAutoDefault(false);
    return button;
}

} // namespace

CInternetOptionsDlg::CInternetOptionsDlg(const QString& currentAddress, QWidget* parent)
    : QDialog(parent), m_homePage(new QLineEdit(Profile::Read(WebSettings::HomePage)))
{
    setWindowTitle(tr("Internet Options"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(NewHomePageGroup(currentAddress));
    layout->addWidget(NewDataGroup());
    layout->addWidget(NewOkCancelButtons(*this));
    connect(this, &QDialog::accepted, this, &CInternetOptionsDlg::OnOK);
}

QGroupBox* CInternetOptionsDlg::NewHomePageGroup(const QString& currentAddress)
{
    auto* group = new QGroupBox(tr("Home page"));
    auto* rows = new QFormLayout(group);
    rows->addRow(tr("&Address:"), m_homePage);
    auto* choices = new QHBoxLayout;
    choices->addStretch();
    rows->addRow(choices);

    const auto addChoice = [this, choices](const QString& text, const QString& address) {
        QPushButton* button = NewButton(text);
        connect(button, &QPushButton::clicked, this, [this, address] { m_homePage->setText(address); });
        choices->addWidget(button);
    };
    addChoice(tr("Use C&urrent"), currentAddress);
    addChoice(tr("Use &Blank"), BlankAddress);
    return group;
}

QGroupBox* CInternetOptionsDlg::NewDataGroup()
{
    auto* group = new QGroupBox(tr("Stored browsing data"));
    auto* rows = new QGridLayout(group);
    const auto addRow = [this, rows](const QString& what, const QString& text, CommandId id) {
        QPushButton* button = NewButton(text);
        connect(button, &QPushButton::clicked, this, [this, button, id] {
            button->setEnabled(false);
            Q_EMIT CommandRequested(id);
        });
        const int row = rows->rowCount();
        rows->addWidget(new QLabel(what), row, 0);
        rows->addWidget(button, row, 1);
    };
    addRow(tr("What sites have stored to know you again"), tr("Delete Coo&kies"), Cmd::CleanCookies);
    addRow(tr("Copies of pages and pictures"), tr("Delete &Files"), Cmd::CleanCache);
    addRow(tr("The pages visited and the addresses typed"), tr("Clear &History"), Cmd::CleanHistory);
    return group;
}

void CInternetOptionsDlg::OnOK()
{
    const QString address = m_homePage->text().trimmed();
    Profile::Write(WebSettings::HomePage, address.isEmpty() ? QString(BlankAddress) : address);
}
