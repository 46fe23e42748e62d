/*
 * Runs one ping series at a time and prints its lines as they come. m_series holds the state:
 * while it is set, the button stops the run, otherwise it starts one. The end of a series, a press
 * on Stop and a new address during a run all go through OnPingFinished, which deletes the series
 * and resets the button.
 */
#include "tools/net/PingDlg.h"

#include "platform/desktop/Profile.h"
#include "platform/kit/NumberEdit.h"
#include "tools/net/IpLookup.h"
#include "tools/net/PingSeries.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

constexpr IntSetting PingTimes{"option", "pingtimes", 4};
constexpr QSize DefaultSize(540, 300);

// Requests follow each other without a pause, so a long series could fill the memory.
constexpr int MostLines = 10000;

} // namespace

// A negative stored count becomes 0, which sends no request. m_nCount is declared before m_count,
// so it is ready when the edit is built from it.
CPingDlg::CPingDlg(QWidget* parent)
    : QDialog(parent, Qt::Window), m_nCount(std::max(Profile::Read(PingTimes), 0)), m_host(new QLineEdit),
      m_count(new CNumberEdit(m_nCount)), m_ping(new QPushButton(tr("&PING"))), m_output(new QPlainTextEdit)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("PING - Wayfarer Browser"));
    m_host->setAccessibleName(tr("Host"));
    m_output->setReadOnly(true);
    // Past this number the oldest lines drop off the top.
    m_output->setMaximumBlockCount(MostLines);
    m_output->setTabChangesFocus(true);
    LayoutControls();
    m_ping->setDefault(true);
    connect(m_ping, &QPushButton::clicked, this, &CPingDlg::OnPing);
}

CPingDlg::~CPingDlg()
{
    Profile::Write(PingTimes, m_nCount);
}

void CPingDlg::LayoutControls()
{
    auto* countLabel = new QLabel(tr("&Retries:"));
    countLabel->setBuddy(m_count);
    auto* closeButton = new QPushButton(tr("&Close"));
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* row = new QHBoxLayout;
    for (QWidget* control : std::initializer_list<QWidget*>{m_host, countLabel, m_count, m_ping, closeButton})
        row->addWidget(control);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(m_output);
    resize(DefaultSize);
}

void CPingDlg::PingServerOf(const QString& address)
{
    const QUrl url(address.trimmed());
    if (!IsServerAddress(url) && !url.isLocalFile())
        return;
    // The old series must go first: OnPing takes a running one as the wish to stop and would not
    // start another.
    if (m_series)
        OnPingFinished();
    // For a local file without a host this clears the field, and OnPing then returns before it
    // makes a series.
    m_host->setText(url.host());
    OnPing();
}

void CPingDlg::OnPing()
{
    if (m_series) {
        OnPingFinished();
        return;
    }
    // Without a usable number in the field the last count stays; the destructor stores that same
    // count.
    m_nCount = m_count->Read(0, std::numeric_limits<int>::max()).value_or(m_nCount);
    const QString host = m_host->text().trimmed();
    if (host.isEmpty())
        return;

    setWindowTitle(tr("Ping %1").arg(host));
    m_ping->setText(tr("Stop"));
    m_series = std::make_unique<CPingSeries>(host, m_nCount);
    // Connected before Start, which emits its first line at once.
    connect(m_series.get(), &CPingSeries::Line, this, &CPingDlg::OnAppendLine);

    // Queued at the series, so that the signal dies with it and cannot end the next one.
    connect(
        m_series.get(), &CPingSeries::Done, m_series.get(), [this] { OnPingFinished(); },
        Qt::QueuedConnection);
    m_series->Start();
}

void CPingDlg::OnAppendLine(const QString& line)
{
    // Text goes in at the cursor, which a click may have moved.
    m_output->moveCursor(QTextCursor::End);
    m_output->insertPlainText('\n' + line);
    m_output->ensureCursorVisible();
}

void CPingDlg::OnPingFinished()
{
    m_series.reset();
    m_ping->setText(tr("Ping"));
    setWindowTitle(tr("Completed!"));
    OnAppendLine("Complete!\n");
}
