/*
 * Shows a laid-out PDF in a view above a row of buttons. ShowPdf() can be called again, and then
 * replaces both document and view. Page Setup only emits a signal and leaves the dialog open.
 */
#include "platform/engine/detail/PrintPreviewDlg.h"

#include "platform/engine/detail/PdfSheets.h"
#include "platform/kit/Dialogs.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr QSize DefaultSize(720, 760);

} // namespace

CPrintPreviewDlg::CPrintPreviewDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Print Preview"));
    QDialogButtonBox* buttons = NewOkCancelButtons(*this);
    buttons->setStandardButtons(QDialogButtonBox::Close);
    buttons->addButton(tr("&Print..."), QDialogButtonBox::AcceptRole);
    connect(buttons->addButton(tr("Page Set&up..."), QDialogButtonBox::ActionRole), &QPushButton::clicked,
            this, &CPrintPreviewDlg::PageSetupChosen);
    (new QVBoxLayout(this))->addWidget(buttons, 0, Qt::AlignBottom);
    // Needs a parent. One of 600 by 800 gives 600 by 760.
    resize(DefaultSize.boundedTo(parent->size()));
}

// Here CPdfSheets is complete, as its deletion through the member requires.
CPrintPreviewDlg::~CPrintPreviewDlg() = default;

// A view keeps the pictures of its old sheets, so new ones get a new view.
bool CPrintPreviewDlg::ShowPdf(const QByteArray& pdf, QString& error)
{
    // The next assignment deletes the old document, so its view goes first. After a failed read no
    // view is left.
    m_sheets.reset();
    m_document = PdfSheets::Read(pdf);
    if (!m_document) {
        error = PdfSheets::WhyMissing();
        return false;
    }
    m_sheets = m_document->NewView(this);
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, m_sheets.get(), 1);
    m_sheets->setFocus();
    setWindowTitle(tr("Print Preview (Pages: %1)").arg(m_document->Count()));
    return true;
}
