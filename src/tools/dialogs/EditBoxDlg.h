// The notes editor: a small floating window whose text and place are kept from run to run.
#pragma once

#include <QDialog>

class CEditBoxCtrl;

class CEditBoxDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CEditBoxDlg(QWidget* parent);

    // Stores the notes and the window's place. Returns the complaint when the notes cannot be written.
    [[nodiscard]] std::optional<QString> Save();

    // The close box. The window stays open when the notes cannot be written.
    void reject() override;

private:
    void LoadNotes();
    void RestorePlace();

    CEditBoxCtrl* m_editor;
    QString m_path;
};
