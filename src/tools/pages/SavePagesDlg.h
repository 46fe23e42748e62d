// Lets the user pick the pages to save, edit their names and choose the folder.
#pragma once

#include "tools/pages/SaveRows.h"

#include <QDialog>

class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

class CSavePagesDlg : public QDialog
{
    Q_OBJECT

public:
    CSavePagesDlg(CSaveRows rows, const QString& folder, QWidget* parent);

    QList<SaveRow> ChosenRows() const;

    // It exists once the dialog has been accepted.
    QString Folder() const;

    void accept() override;

private:
    void CreateLayout();
    void FillList();
    void OnEndLabelEdit(QTreeWidgetItem* item);
    void OnBrowse();

    CSaveRows m_rows;
    QTreeWidget* m_wndList;
    QLineEdit* m_folder;
};
