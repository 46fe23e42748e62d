// Shows where a favourite is kept, and lets the user change its address.
#pragma once

#include <QDialog>

class QLineEdit;

class CFavoritePropertiesDlg : public QDialog
{
    Q_OBJECT

public:
    CFavoritePropertiesDlg(const QString& path, QWidget* parent);

    void accept() override;

private:
    QString m_path;
    QLineEdit* m_address;
};
