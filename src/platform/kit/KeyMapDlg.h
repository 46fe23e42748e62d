// Lists the commands that have keys.
#pragma once

#include <QDialog>

class CCommandRouter;

class CKeyMapDlg : public QDialog
{
    Q_OBJECT

public:
    CKeyMapDlg(const CCommandRouter& router, QWidget* parent);
};
