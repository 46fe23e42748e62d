// Shows the sheets of a print job. It is accepted when the user wants them printed.
#pragma once

#include <QDialog>

#include <memory>

class QPdfDocument;
class QPdfView;

class CPrintPreviewDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CPrintPreviewDlg(QWidget* parent);
    ~CPrintPreviewDlg() override;

    void ShowPdf(const QByteArray& pdf);

Q_SIGNALS:
    void PageSetupChosen();

private:
    // The view must go before its document.
    std::unique_ptr<QPdfDocument> m_document;
    std::unique_ptr<QPdfView> m_sheets;
};
