// The about box: version, credits, release date and engine.
#pragma once

#include <QDialog>

class CAboutBoxDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CAboutBoxDlg(QWidget* parent);

private:
    QLayout* CreateFacts();
};
