// The sheets of a PDF that the engine laid out, to be shown or printed. The PDF libraries cost every
// start-up before the window opens, so they are linked to a module of ours that is loaded when first needed.
#pragma once

#include <QImage>
#include <QSizeF>
#include <QWidget>

#include <memory>

class CPdfSheets
{
public:
    virtual ~CPdfSheets() = default;

    virtual int Count() const = 0;
    virtual QSizeF PointSize(int sheet) const = 0;
    virtual QImage Render(int sheet, QSize pixels) = 0;
    // Every sheet, below one another and as wide as the view. The view must go before the sheets.
    virtual std::unique_ptr<QWidget> NewView(QWidget* parent) = 0;
};

namespace PdfSheets {

// Null when the module cannot be loaded, and WhyMissing() then tells why.
std::unique_ptr<CPdfSheets> Read(const QByteArray& pdf);
QString WhyMissing();

// Loads the module ahead of the first preview, which would otherwise wait for it on the interface thread.
// Best called on a worker.
void Load();

// What the module offers, by this name.
using Reader = CPdfSheets* (*)(const QByteArray& pdf);
inline constexpr char ReaderName[] = "WayfarerReadPdfSheets";

} // namespace PdfSheets
