// Lets the user change a dropped text, and the name of its file, before it is saved.
#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

class CDragSaveDlg : public QDialog
{
    Q_OBJECT

public:
    CDragSaveDlg(const QString& path, const QString& text, QWidget* parent);

    QString Path() const;
    QString Text() const;

private:
    void OnOK();
    void OnBrowse();

    QLineEdit* m_path;
    QPlainTextEdit* m_text;
    QCheckBox* m_dontAskAgain;
};
