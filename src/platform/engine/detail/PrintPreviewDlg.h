// Shows the sheets of a print job. It is accepted when the user wants them printed.
#pragma once

#include <QDialog>

#include <memory>

class CPdfSheets;

class CPrintPreviewDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CPrintPreviewDlg(QWidget* parent);
    ~CPrintPreviewDlg() override;

    // False when the sheets cannot be shown, with the reason in `error`.
    bool ShowPdf(const QByteArray& pdf, QString& error);

Q_SIGNALS:
    void PageSetupChosen();

private:
    // The view must go before its document.
    std::unique_ptr<CPdfSheets> m_document;
    std::unique_ptr<QWidget> m_sheets;
};
