/*
 * Prints a page by having the engine lay it out as a PDF, which is then written to a file, painted
 * on the printer or shown in a preview. Print() and Preview() both go through LayOut(), which
 * answers later, so the window stays usable meanwhile. One QPrinter is shared by the page setup,
 * the print dialog and the output, and carries the chosen layout from one to the next. A job
 * number tells a current layout from one that was stopped or overtaken.
 */
#include "platform/engine/PagePrinter.h"

#include "platform/desktop/Files.h"
#include "platform/engine/BrowserControl.h"
#include "platform/engine/detail/EnginePage.h"
#include "platform/engine/detail/PdfSheets.h"
#include "platform/engine/detail/PrintPreviewDlg.h"
#include "platform/kit/Dialogs.h"
#include "platform/kit/PlainText.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QProgressDialog>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

namespace {

constexpr QMarginsF DefaultMarginsMm(15, 15, 15, 15);
constexpr qsizetype LongestName = 80;
constexpr int LongestWaitMs = 10000;
constexpr int DotsPerInch = 300;
constexpr double PointsPerInch = 72;

} // namespace

CPagePrinter::CPagePrinter(QWidget& window)
    : QObject(&window), m_window(window), m_printer(std::make_unique<QPrinter>())
{
    m_printer->setResolution(DotsPerInch);
    m_printer->setPageMargins(DefaultMarginsMm, QPageLayout::Millimeter);
}

CPagePrinter::~CPagePrinter() = default;

bool CPagePrinter::SetUpPage()
{
    return QPageSetupDialog(m_printer.get(), &m_window).exec() == QDialog::Accepted;
}

void CPagePrinter::Print(const CDocument& document)
{
    if (!document.IsOpen())
        return;
    // The dialog proposes a file of this name, and takes what follows its last dot for an extension.
    m_printer->setDocName(
        SingleLine(document.Control()->GetLocationName()).replace('/', '_').left(LongestName) + ".pdf");
    if (QPrintDialog(m_printer.get(), &m_window).exec() != QDialog::Accepted)
        return;
    // The ranges count only if the user chose to print a range; empty ranges stand for the whole
    // document.
    const bool somePages = m_printer->printRange() == QPrinter::PageRange;
    // A long document takes the engine a while, of which it tells nothing.
    const quint64 job = ++m_job;
    ShowLayingOut();
    LayOut(document, somePages ? m_printer->pageRanges() : QPageRanges(), this,
           [this, job](const QByteArray& pdf) {
               // Stop Printing and a later Print() both raise m_job, so a layout that arrives for
               // an older number is dropped without output.
               if (job != m_job)
                   return;
               EndLayingOut();
               Output(pdf);
           });
}

void CPagePrinter::ShowLayingOut()
{
    // Takes away the notice of a job that this one overtakes, so that there is one at a time.
    EndLayingOut();
    auto* statusBar = m_window.findChild<QStatusBar*>();
    auto* notice = new QWidget;
    auto* row = new QHBoxLayout(notice);
    row->setContentsMargins({});
    auto* text = new QLabel(tr("Printing: laying out the pages..."));
    auto* busy = new QProgressBar;
    // A range from 0 to 0 makes the bar show activity without a proportion, as the engine reports
    // no progress.
    busy->setRange(0, 0);
    busy->setMaximumWidth(text->fontMetrics().horizontalAdvance('x') * 12);
    auto* stop = new QToolButton;
    stop->setText(tr("Stop Printing"));
    stop->setToolButtonStyle(Qt::ToolButtonTextOnly);
    row->addWidget(text);
    row->addWidget(busy);
    row->addWidget(stop);
    connect(stop, &QToolButton::clicked, this, [this] {
        ++m_job;
        EndLayingOut();
    });
    m_layoutSeconds = 0;
    // The earlier connection holds the label of an earlier notice, which is deleted by now or soon
    // will be. Left in place, it would write to that label at the next tick.
    m_layoutClock.disconnect(this);
    connect(&m_layoutClock, &QTimer::timeout, this, [this, text] {
        text->setText(tr("Printing: laying out the pages, %1 s...").arg(++m_layoutSeconds));
    });
    m_layoutClock.start(std::chrono::seconds(1));
    m_layingOut = notice;
    if (statusBar) {
        statusBar->insertWidget(0, notice, 1);
    } else {
        // Without a status bar the notice floats as a small window of its own.
        notice->setParent(&m_window, Qt::Tool);
        notice->show();
    }
}

void CPagePrinter::EndLayingOut()
{
    m_layoutClock.stop();
    // Deletion waits for the event loop because this may run inside the click of the Stop button,
    // which is a child of the notice.
    if (m_layingOut)
        m_layingOut->deleteLater();
    m_layingOut = nullptr;
}

void CPagePrinter::Preview(const CDocument& document)
{
    auto* preview = new CPrintPreviewDlg(&m_window);
    // Runs once on opening and again after each accepted page setup, so that the preview follows
    // the new paper and margins.
    const auto refresh = [=, this] {
        LayOut(document, {}, preview, [this, preview](const QByteArray& pdf) {
            if (QString error; !preview->ShowPdf(pdf, error)) {
                preview->close();
                ReportFailure(error);
            }
        });
    };
    connect(preview, &CPrintPreviewDlg::PageSetupChosen, this, [=, this] {
        if (SetUpPage())
            refresh();
    });
    // Queued, so that the preview has finished closing before Print() opens its own dialog. That
    // lays the document out anew, with the ranges chosen there.
    connect(
        preview, &QDialog::accepted, this, [=, this] { Print(document); }, Qt::QueuedConnection);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->setModal(true);
    preview->show();
    refresh();
}

// The engine makes a PDF, so a job does not depend on the page once it has been laid out.
void CPagePrinter::LayOut(const CDocument& document, const QPageRanges& ranges, QObject* context,
                          std::function<void(const QByteArray&)> done)
{
    if (!document.IsOpen())
        return;
    // An empty PDF means failure. It is reported here, and `done` sees only a PDF with content.
    const auto deliver = document.Deferred(context, [this, done = std::move(done)](const QVariant& pdf) {
        if (pdf.toByteArray().isEmpty()) {
            EndLayingOut();
            ReportFailure();
        } else {
            done(pdf.toByteArray());
        }
    });
    // A page that hangs would never finish the job, and could then never be deleted. So it must answer first.
    const auto start = [=, this](const QVariant&) {
        // The page layout is read once the page has answered, not when LayOut() was called.
        document.Control()->EnginePage().MakePdf(m_printer->pageLayout(), ranges, deliver);
    };
    document.Run("answer", {}, context, start);
}

// Keeps handling events until no page is making a PDF, for 10 seconds at the longest. The timer
// also wakes the loop, which otherwise sleeps until an event comes.
void CPagePrinter::WaitForLayouts()
{
    QTimer patience;
    patience.setSingleShot(true);
    patience.start(LongestWaitMs);
    while (CEnginePage::IsAnyMakingPdf() && patience.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void CPagePrinter::LoadAhead()
{
    PdfSheets::Load();
}

void CPagePrinter::Output(const QByteArray& pdf)
{
    const QString file = m_printer->outputFileName();
    // With a file name set, the engine's PDF is written as it is; otherwise it is painted sheet by
    // sheet. Either way `error` may stay empty on failure.
    if (QString error; !(file.isEmpty() ? Paint(pdf, error) : ReplaceFile(file, pdf, &error)))
        ReportFailure(error);
}

bool CPagePrinter::Paint(const QByteArray& pdf, QString& error)
{
    const std::unique_ptr<CPdfSheets> sheets = PdfSheets::Read(pdf);
    if (!sheets) {
        error = PdfSheets::WhyMissing();
        return false;
    }

    const int count = sheets->Count();
    QPainter painter;
    if (count == 0 || !painter.begin(m_printer.get()))
        return false;
    // The sheets have their margins in them.
    const QRect paper = m_printer->pageLayout().fullRectPixels(m_printer->resolution());
    // The painter starts at the corner of the printable area, so it is moved back to the corner of
    // the paper. With margins of 15 mm at 300 dots per inch that is about 177 pixels each way;
    // without it the margins would count twice.
    painter.translate(-m_printer->pageLayout().paintRectPixels(m_printer->resolution()).topLeft());

    QProgressDialog progress(tr("Printing..."), tr("Cancel"), 0, count, &m_window);
    progress.setModal(true);
    // For a modal dialog setValue() also handles events, which is how a click on Cancel gets
    // noticed between sheets.
    for (int done = 0; done < count && !progress.wasCanceled(); progress.setValue(++done)) {
        // The printer begins on a fresh page, so a new one is asked for only from the second sheet
        // on.
        if (done > 0 && !m_printer->newPage())
            return false;
        // With 5 sheets and the last page first, the sheets go 4, 3, 2, 1, 0.
        const int sheet = m_printer->pageOrder() == QPrinter::LastPageFirst ? count - 1 - done : done;
        const QSizeF size = sheets->PointSize(sheet);
        // Rendered at the printer's resolution, then fitted to the paper in proportion: a sheet of
        // 595 by 842 points becomes an image of about 2479 by 3508 pixels.
        painter.drawImage(QRectF({}, size.scaled(paper.size(), Qt::KeepAspectRatio)),
                          sheets->Render(sheet, (size * DotsPerInch / PointsPerInch).toSize()));
    }
    if (progress.wasCanceled())
        m_printer->abort();
    // A cancelled job counts as success, so that the user gets no failure message for it.
    return painter.end() || progress.wasCanceled();
}

void CPagePrinter::ReportFailure(const QString& reason)
{
    // Trimming removes the line break when there is no reason to add.
    PostMessage(&m_window, (tr("The page could not be printed.") + '\n' + reason).trimmed());
}
