/*
 * Works through the rows one at a time. SaveNextRow starts a row, as a page for the archive
 * builder or as a picture for the fetcher, and the result comes to OnRowEnded, which notes a
 * failure, moves on and calls SaveNextRow again. After the last row, or after an abort,
 * SaveNextRow takes its closing branch: it reports the failures and has the dialog deleted.
 */
#include "tools/pages/CloneProgressDlg.h"

#include "platform/desktop/Files.h"
#include "platform/kit/Dialogs.h"
#include "platform/kit/PlainText.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

constexpr int TextWidth = 420;
constexpr qsizetype MostNamedFailures = 20;

// Pictures larger than this are not what a person clones a page for.
constexpr qint64 LargestPicture = 64 * 1024 * 1024;

} // namespace

CCloneProgressDlg::CCloneProgressDlg(QList<SaveRow> rows, QString folder, QWidget* parent)
    : QDialog(parent, Qt::Window), m_rows(std::move(rows)), m_strFolder(std::move(folder)),
      m_wndProgress(new QProgressBar), m_address(NewPlainLabel({})), m_target(NewPlainLabel({}))
{
    m_wndProgress->setRange(0, static_cast<int>(m_rows.size()));
    m_wndProgress->setFormat("%v / %m");
    for (QLabel* label : {m_address, m_target}) {
        label->setWordWrap(false);
        label->setFixedWidth(TextWidth);
    }

    auto* buttons = new QDialogButtonBox;
    buttons->addButton(tr("&Minimize"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("&Abort"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QWidget::showMinimized);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Abort, Escape and the window's close button all end in reject, so this one connection covers
    // them.
    connect(this, &QDialog::rejected, this, &CCloneProgressDlg::OnAbort);

    auto* form = new QFormLayout(this);
    form->setSizeConstraint(QLayout::SetFixedSize);
    form->addRow(tr("Saving:"), m_address);
    form->addRow(tr("To:"), m_target);
    form->addRow(m_wndProgress);
    form->addRow(buttons);
    m_fetcher.SetSizeLimit(LargestPicture);
}

CCloneProgressDlg::~CCloneProgressDlg() = default;

void CCloneProgressDlg::Start()
{
    show();
    SaveNextRow();
}

void CCloneProgressDlg::OnAbort()
{
    // Set before SaveNextRow is called, which then takes its closing branch instead of starting a
    // row.
    m_aborted = true;
    m_fetcher.Abort();
    m_builder.Abort();
    SaveNextRow();
}

void CCloneProgressDlg::SaveNextRow()
{
    // This also ends an empty list at once. Resetting the folder removes it with anything a broken
    // transfer left there. deleteLater is used because this can run inside a callback or signal of
    // the dialog's own members.
    if (m_aborted || m_current == m_rows.size()) {
        m_privateFolder.reset();
        hide();
        ReportFailures();
        deleteLater();
        return;
    }

    const SaveRow& row = m_rows[m_current];
    const QString target = m_strFolder + '/' + row.FileName();
    ShowProgress(row.address, target);
    // Asked before anything is fetched; a refusal is noted as this row's failure and the run goes
    // on.
    if (const auto refusal = WhyNotReplaceable(target))
        return OnRowEnded(*refusal);
    if (!row.IsPicture()) {
        m_builder.Build(row.address, target, [this](bool saved) {
            OnRowEnded(saved ? QString()
                             : tr("the page could not be fetched, or the file could not be written"));
        });
        return;
    }

    // The fetcher writes where it is told, through a link too, so it writes into a folder of ours alone
    // beside the target, and the whole picture is then moved into place.
    if (!m_privateFolder)
        m_privateFolder = std::make_unique<QTemporaryDir>(m_strFolder + "/.wayfarer-XXXXXX");
    // The folder is made once for the run, so if that failed, each picture row fails with the same
    // error while page rows are still tried.
    if (!m_privateFolder->isValid())
        return OnRowEnded(m_privateFolder->errorString());
    // One name does for all pictures, since only one row is in hand at a time.
    const QString fetched = m_privateFolder->filePath("picture");
    m_fetcher.Save(QUrl(row.address), fetched, &IsPictureData,
                   [this, fetched, target](const HttpResult& result) {
                       QString error;
                       // The order matters: status 0 means that there was no full answer, so it is
                       // tested before the status is judged. A 404 is told as "the server answered
                       // 404"; a successful answer whose data IsPictureData refuses is told as not
                       // a picture.
                       if (result.status == 0)
                           OnRowEnded(tr("no answer came, or the transfer broke off"));
                       else if (!result.IsSuccessOrChoice())
                           OnRowEnded(tr("the server answered %1").arg(result.status));
                       else if (!result.saved)
                           OnRowEnded(tr("it is not a picture, or the file could not be written"));
                       else
                           OnRowEnded(PlaceFile(fetched, target, &error) ? QString() : error);
                   });
}

void CCloneProgressDlg::ShowProgress(const QString& linkAddress, const QString& target)
{
    // "[*]" in a window title stands for the mark of a change.
    const QString address = SingleLine(linkAddress);
    // Counts the row in hand, so the first of five shows "1 / 5".
    m_wndProgress->setValue(m_current + 1);
    setWindowTitle(QString(address).replace("[*]", "[*][*]"));
    // Cut in the middle, so that both the server and the file name stay readable.
    m_address->setText(fontMetrics().elidedText(address, Qt::ElideMiddle, TextWidth));
    m_target->setText(fontMetrics().elidedText(SingleLine(target), Qt::ElideMiddle, TextWidth));
}

void CCloneProgressDlg::OnRowEnded(const QString& failure)
{
    // m_current must still point at the row that ended, so the name is taken before the count
    // moves on.
    if (!failure.isEmpty())
        m_failedNames.append(m_rows[m_current].FileName() + ": " + failure);
    ++m_current;
    SaveNextRow();
}

void CCloneProgressDlg::ReportFailures() const
{
    if (m_failedNames.isEmpty())
        return;
    // With 25 failures the message names 20 and adds "... and 5 more"; the full list then goes
    // into the details.
    QStringList lines = m_failedNames.mid(0, MostNamedFailures);
    const qsizetype unnamed = m_failedNames.size() - lines.size();
    if (unnamed > 0)
        lines.append(tr("... and %1 more").arg(unnamed));
    // Owned by the parent, since this dialog is about to be deleted.
    QMessageBox* message =
        PostMessage(parentWidget(), tr("These files could not be saved:\n%1").arg(lines.join('\n')));
    if (unnamed > 0)
        message->setDetailedText(m_failedNames.join('\n'));
}
