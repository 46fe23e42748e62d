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
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>

namespace {

using ProxySettings::MillisecondsPerSecond;
constexpr int LeastSeconds = ProxySettings::LeastRotationSeconds;
constexpr int MostSeconds = ProxySettings::MostRotationSeconds;
constexpr int HighestPort = 65535;
constexpr int ColumnWidth = 110;
constexpr int AddressWidth = 160;
constexpr int RowPadding = 4;

int StoredSeconds()
{
    return ProxySettings::ReadRotationPeriod() / MillisecondsPerSecond;
}

} // namespace

// Shows a list of millions of proxies without a widget or a copy for each.
class CProxyRows : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    const CProxyListReader::Lines& Lines() const { return m_lines; }

    void SetLines(CProxyListReader::Lines lines)
    {
        beginResetModel();
        m_lines = std::move(lines);
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() || !m_lines ? 0 : static_cast<int>(m_lines->Count());
    }

    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 1; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        return role == Qt::DisplayRole && index.isValid() ? m_lines->At(index.row()) : QVariant();
    }

    QVariant headerData(int, Qt::Orientation orientation, int role) const override
    {
        return role == Qt::DisplayRole && orientation == Qt::Horizontal ? CProxyOrganizerDlg::tr("Proxy")
                                                                        : QVariant();
    }

private:
    CProxyListReader::Lines m_lines;
};

CProxyOrganizerDlg::CProxyOrganizerDlg(CProxyListReader& list, QWidget* parent)
    : QDialog(parent), m_reader(list), m_rows(new CProxyRows(this)), m_list(new QTableView),
      m_update(new QPushButton(tr("&Update the List"))), m_enable(new QCheckBox(tr("&Enable proxy server"))),
      m_address(new QLineEdit), m_port(new CNumberEdit(0)),
      m_rotate(new QCheckBox(tr("&Take the proxies of the list in turn"))),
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
    ReadList();

    connect(m_enable, &QCheckBox::toggled, this, &CProxyOrganizerDlg::OnEnable);
    connect(m_list, &QAbstractItemView::doubleClicked, this, &CProxyOrganizerDlg::OnListDblClk);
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
    layout->addWidget(m_buttons = NewOkCancelButtons(*this));
}

QLayout* CProxyOrganizerDlg::CreateListColumn()
{
    // Rows of one height, and no row header, keep a list of any length quick to lay out.
    m_list->setModel(m_rows);
    m_list->verticalHeader()->hide();
    m_list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_list->verticalHeader()->setDefaultSectionSize(m_list->fontMetrics().height() + RowPadding);
    m_list->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_list->horizontalHeader()->setHighlightSections(false);
    m_list->setColumnWidth(0, ColumnWidth);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setShowGrid(false);
    m_list->setWordWrap(false);
    m_list->setTabKeyNavigation(false);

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

void CProxyOrganizerDlg::ReadList(const QString& importedPath)
{
    ++m_reading;
    m_list->setEnabled(false);
    const auto show = [this](const CProxyListReader::Lines& proxies) { ShowList(proxies); };
    if (importedPath.isEmpty())
        m_reader.Take(this, show);
    else
        m_reader.TakeFrom(importedPath, this, show);
}

// Lists come in the order that they were asked for, so the last to come is the one to keep.
void CProxyOrganizerDlg::ShowList(const CProxyListReader::Lines& proxies)
{
    m_rows->SetLines(proxies);
    if (--m_reading > 0)
        return;
    m_list->setEnabled(true);
    if (std::exchange(m_acceptWhenRead, false)) {
        HoldForList(false);
        accept();
    }
}

// Cancel stays, and drops the OK that waits.
void CProxyOrganizerDlg::HoldForList(bool hold)
{
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child != m_buttons)
            child->setEnabled(!hold);
    }
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(!hold);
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
        ReadList(path);
}

void CProxyOrganizerDlg::OnListDblClk(const QModelIndex& row)
{
    const QString proxy = row.data().toString();
    m_address->setText(proxy.section(':', 0, 0));
    m_port->setText(proxy.section(':', 1).trimmed());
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
            ReadList();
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
    // The list that OK writes back is the one being read, which comes in a moment.
    if (m_reading > 0) {
        m_acceptWhenRead = true;
        HoldForList(true);
        return;
    }

    // With the proxy off nothing may go through one, so nothing rotates either.
    Profile::Write(ProxySettings::Enable, enable);
    Profile::Write(ProxySettings::Rotate, enable && m_rotate->isChecked());
    Profile::Write(ProxySettings::RotationPeriod, *seconds * MillisecondsPerSecond);
    Profile::Write(ProxySettings::Current, m_address->text() + ':' + QString::number(*port));
    m_reader.Replace(m_rows->Lines(), [owner = QPointer(parentWidget())](const QString& error) {
        PostMessage(owner,
                    tr("The proxy list could not be written to %1.\n%2").arg(ProxyList::Path(), error));
    });
    QDialog::accept();
}
