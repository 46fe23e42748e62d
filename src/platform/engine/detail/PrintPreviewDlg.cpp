#include "platform/engine/detail/PrintPreviewDlg.h"

#include "platform/kit/Dialogs.h"

#include <QBuffer>
#include <QDialogButtonBox>
#include <QPdfDocument>
#include <QPdfView>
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
    resize(DefaultSize.boundedTo(parent->size()));
}

CPrintPreviewDlg::~CPrintPreviewDlg() = default;

// A view keeps the pictures of its old sheets, so new ones get a new view.
void CPrintPreviewDlg::ShowPdf(const QByteArray& pdf)
{
    m_sheets = std::make_unique<QPdfView>(this);
    m_document = std::make_unique<QPdfDocument>(nullptr);
    auto* bytes = new QBuffer(m_document.get());
    bytes->setData(pdf);
    bytes->open(QIODevice::ReadOnly);
    m_document->load(bytes);

    m_sheets->setPageMode(QPdfView::PageMode::MultiPage);
    m_sheets->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    m_sheets->setDocument(m_document.get());
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, m_sheets.get(), 1);
    m_sheets->setFocus();
    setWindowTitle(tr("Print Preview (Pages: %1)").arg(m_document->pageCount()));
}
