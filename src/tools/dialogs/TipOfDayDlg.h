// The tip of the day.
#pragma once

#include "tools/dialogs/TipFile.h"

#include <QDialog>

class QCheckBox;
class QLabel;

class CTipOfDayDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CTipOfDayDlg(QWidget* parent);

private:
    QWidget* CreateCard();
    void OnNextTip();
    void OnOK();

    CTipFile m_tips;
    QLabel* m_tip;
    QCheckBox* m_showAtStartup;
};
