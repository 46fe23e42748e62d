// The home page, and the browsing data that the engine stores.
#pragma once

#include "platform/kit/Command.h"

#include <QDialog>

class QGroupBox;
class QLineEdit;

class CInternetOptionsDlg : public QDialog
{
    Q_OBJECT

public:
    CInternetOptionsDlg(const QString& currentAddress, QWidget* parent);

Q_SIGNALS:
    // One of the commands that clean.
    void CommandRequested(CommandId id);

private:
    QGroupBox* NewHomePageGroup(const QString& currentAddress);
    QGroupBox* NewDataGroup();
    void OnOK();

    QLineEdit* m_homePage;
};
