// Asks, when the main window closes, which traces of browsing are to be removed.
#pragma once

#include "platform/kit/Command.h"

#include <QDialog>

class QCheckBox;

class CCleanDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CCleanDlg(QWidget* parent);

    // The cleaning commands of the ticked boxes, in the order in which they are to run.
    QList<CommandId> ChosenCleanings() const;

    // Stores the choices for the next time.
    void accept() override;

private:
    void OnSelectAll(bool all);

    QList<QCheckBox*> m_choices; // one for each row of the table of choices
    QCheckBox* m_all;
    QCheckBox* m_noShow;
};
