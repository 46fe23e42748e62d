// Shows the sheets of a print job. It is accepted when the user wants them printed.
#pragma once

#include <QDialog>

class QPdfView;

class CPrintPreviewDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CPrintPreviewDlg(QWidget* parent);

    void ShowPdf(const QByteArray& pdf);

Q_SIGNALS:
    void PageSetupChosen();

private:
    QPdfView* m_sheets = nullptr;
};
