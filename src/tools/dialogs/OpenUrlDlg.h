// Asks for an address or a file to open, in the current page or in a new one.
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;

class COpenUrlDlg : public QDialog
{
    Q_OBJECT

public:
    // The result in place of Accepted when the user wants a new page.
    static constexpr int OpenInNewWindow = 111222;

    // The kinds of files that the browser opens, for a file dialog.
    static QString FileFilter();

    explicit COpenUrlDlg(QWidget* parent);

    QString Address() const;

    void accept() override;

private:
    void OnBrowse();

    QComboBox* m_address;
    QCheckBox* m_newWindow;
};
