// The options sheet. OK applies the pages that have been shown; Cancel changes nothing.
#pragma once

#include "tools/options/OptionPage.h"

#include <QDialog>

class COptionsSheet : public QDialog
{
    Q_OBJECT

public:
    COptionsSheet(RunningOptions options, QWidget* parent);

    void accept() override;

private:
    RunningOptions m_options;
    QList<COptionPage*> m_pages;
};
