#include "tools/proxy/ProxyOrganizerDlg.h"

#include "common/HttpFetcher.h"
#include "platform/kit/NumberEdit.h"
#include "tools/proxy/ProxyList.h"
#include "tools/proxy/ProxySettings.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QTreeWidget>

namespace {

using ProxySettings::MillisecondsPerSecond;
constexpr int LeastSeconds = ProxySettings::LeastRotationSeconds;
constexpr int MostSeconds = ProxySettings::MostRotationSeconds;
constexpr int HighestPort = 65535;
constexpr int ColumnWidth = 110;
constexpr int AddressWidth = 160;

int StoredSeconds()
{
    return ProxySettings::ReadRotationPeriod() / MillisecondsPerSecond;
}

} // namespace

CProxyOrganizerDlg::CProxyOrganizerDlg(QWidget* parent)
    : QDialog(parent), m_list(new QTreeWidget), m_update(new QPushButton(tr("&Update the List"))),
      m_enable(new QCheckBox(tr("&Enable proxy server"))), m_address(new QLineEdit),
      m_port(new CNumberEdit(0)), m_rotate(new QCheckBox(tr("&Take the proxies of the list in turn"))),
      m_seconds(new CNumberEdit(StoredSeconds()))
{
    setWindowTitle(tr("Organize Proxy Servers"));
    CreateLayout();

    if (const QString current = Profile::Read(ProxySettings::Current); current.contains(':')) {
        m_address->setText(current.section(':', 0, 0));
        m_port->setText(QString::number(std::strtol(current.section(':', 1).toLatin1(), nullptr, 10)));
    }
    m_enable->setChecked(Profile::Read(ProxySettings::Enable) != 0);
    m_rotate->setChecked(Profile::Read(ProxySettings::Rotate));
    OnEnable();
    ShowList(ProxyList::Read());

    connect(m_enable, &QCheckBox::toggled, this, &CProxyOrganizerDlg::OnEnable);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &CProxyOrganizerDlg::OnListDblClk);
    connect(m_update, &QPushButton::clicked, this, &CProxyOrganizerDlg::OnUpdateList);
}

void CProxyOrganizerDlg::CreateLayout()
{
    auto* settings = new QVBoxLayout;
    settings->addWidget(m_enable);
    settings->addWidget(CreateCurrentProxyGroup());
    settings->addWidget(CreateRotationGroup());
    settings->addStretch();

    auto* columns = new QHBoxLayout;
    columns->addLayout(CreateListColumn(), 1);
    columns->addLayout(settings);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(NewOkCancelButtons(*this));
}

QLayout* CProxyOrganizerDlg::CreateListColumn()
{
    m_list->setHeaderLabel(tr("Proxy"));
    m_list->setColumnWidth(0, ColumnWidth);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);

    auto* importButton = new QPushButton(tr("&Import from a File..."));
    connect(importButton, &QPushButton::clicked, this, &CProxyOrganizerDlg::OnImport);

    auto* column = new QVBoxLayout;
    column->addWidget(m_list);
    for (QPushButton* button : {m_update, importButton}) {
        button->setAutoDefault(false);
        column->addWidget(button);
    }
    return column;
}

QWidget* CProxyOrganizerDlg::CreateCurrentProxyGroup()
{
    m_address->setMinimumWidth(AddressWidth);
    auto* group = new QGroupBox(tr("Current proxy"));
    auto* form = new QFormLayout(group);
    form->addRow(tr("&Address:"), m_address);
    form->addRow(tr("&Port:"), m_port);
    return group;
}

QWidget* CProxyOrganizerDlg::CreateRotationGroup()
{
    auto* group = new QGroupBox(tr("Rotation"));
    auto* form = new QFormLayout(group);
    form->addRow(m_rotate);
    form->addRow(tr("&Seconds for each:"), m_seconds);
    return group;
}

void CProxyOrganizerDlg::ShowList(const QStringList& proxies)
{
    QList<QTreeWidgetItem*> rows;
    for (const QString& proxy : proxies)
        rows.append(new QTreeWidgetItem(QStringList(proxy)));
    m_list->clear();
    m_list->addTopLevelItems(rows);
}

QStringList CProxyOrganizerDlg::ListedProxies() const
{
    QStringList proxies;
    for (int row = 0; row < m_list->topLevelItemCount(); ++row)
        proxies.append(m_list->topLevelItem(row)->text(0));
    return proxies;
}

void CProxyOrganizerDlg::OnEnable()
{
    for (QWidget* control : std::initializer_list<QWidget*>{m_address, m_port, m_rotate, m_seconds})
        control->setEnabled(m_enable->isChecked());
}

void CProxyOrganizerDlg::OnImport()
{
    const QString path =
        QFileDialog::getOpenFileName(this, {}, {}, tr("Text File") + " (*.txt);;" + tr("All Files") + " (*)");
    if (!path.isEmpty())
        ShowList(ProxyList::Read(path));
}

void CProxyOrganizerDlg::OnListDblClk(const QTreeWidgetItem* row)
{
    m_address->setText(row->text(0).section(':', 0, 0));
    m_port->setText(row->text(0).section(':', 1).trimmed());
}

void CProxyOrganizerDlg::OnUpdateList()
{
    m_waitCursor.emplace();
    m_update->setEnabled(false);
    auto* fetcher = new CHttpFetcher(this);
    ProxyList::Download(*fetcher, [this, fetcher](bool replaced) {
        fetcher->deleteLater();
        m_waitCursor.reset();
        m_update->setEnabled(true);
        if (replaced)
            ShowList(ProxyList::Read());
        else
            PostMessage(this, ProxyList::UpdateFailedText);
    });
}

void CProxyOrganizerDlg::accept()
{
    const bool enable = m_enable->isChecked();
    const auto port = m_port->Read(0, HighestPort);
    const auto seconds = port ? m_seconds->Read(LeastSeconds, MostSeconds) : std::nullopt;
    if (!seconds)
        return;
    if (enable && !m_address->text().contains('.')) {
        PostMessage(this, "Proxy Address can not be empty or exclude '.'");
        return;
    }
    if (enable && !m_port->Read(1, HighestPort))
        return;

    // With the proxy off nothing may go through one, so nothing rotates either.
    Profile::Write(ProxySettings::Enable, enable);
    Profile::Write(ProxySettings::Rotate, enable && m_rotate->isChecked());
    Profile::Write(ProxySettings::RotationPeriod, *seconds * MillisecondsPerSecond);
    Profile::Write(ProxySettings::Current, m_address->text() + ':' + QString::number(*port));
    if (QString error; !ProxyList::Write(ListedProxies(), &error))
        PostMessage(parentWidget(),
                    tr("The proxy list could not be written to %1.\n%2").arg(ProxyList::Path(), error));
    QDialog::accept();
}
