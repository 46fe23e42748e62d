// The module that links the PDF libraries. Only PdfSheets.cpp loads it.
#include "platform/engine/detail/PdfSheets.h"

#include <QBuffer>
#include <QPdfDocument>
#include <QPdfView>

namespace {

// Answers each call from one QPdfDocument, which goes on reading from its buffer after the
// constructor has returned.
class CDocumentSheets final : public CPdfSheets
{
public:
    explicit CDocumentSheets(const QByteArray& pdf)
    {
        // The document owns the bytes that it reads.
        auto* bytes = new QBuffer(&m_document);
        bytes->setData(pdf);
        bytes->open(QIODevice::ReadOnly);
        // The buffer holds all the bytes already, so nothing has to be waited for. A load that
        // fails leaves Count() at 0.
        m_document.load(bytes);
    }

    int Count() const override { return m_document.pageCount(); }
    QSizeF PointSize(int sheet) const override { return m_document.pagePointSize(sheet); }
    QImage Render(int sheet, QSize pixels) override { return m_document.render(sheet, pixels); }

    std::unique_ptr<QWidget> NewView(QWidget* parent) override
    {
        auto view = std::make_unique<QPdfView>(parent);
        view->setPageMode(QPdfView::PageMode::MultiPage);
        view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
        // The view refers to m_document and does not copy it, so this object must live as long as
        // the view shows pages.
        view->setDocument(&m_document);
        return view;
    }

private:
    QPdfDocument m_document{nullptr};
};

} // namespace

// C linkage keeps the exported name free of C++ mangling, so that it can be looked up by name at
// run time. Each call makes a new object, which the caller has to delete.
extern "C" Q_DECL_EXPORT CPdfSheets* WayfarerReadPdfSheets(const QByteArray& pdf)
{
    return new CDocumentSheets(pdf);
}
