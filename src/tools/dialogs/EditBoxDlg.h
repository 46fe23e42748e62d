// The notes editor: a small floating window whose text and place are kept from run to run.
#pragma once

#include <QDialog>
#include <QTimer>

class CEditBoxCtrl;

class CEditBoxDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CEditBoxDlg(QWidget* parent);

    // Stores the notes and the window's place. Returns the complaint when the notes cannot be written.
    [[nodiscard]] std::optional<QString> Save();

    // Before the program closes. When the notes cannot be written the user chooses: to try again, to drop
    // them, or to keep them open, and then the program must not close (false).
    bool SaveBeforeExit();

    // The close box. The window stays open when the notes cannot be written.
    void reject() override;

private:
    void LoadNotes();
    void RestorePlace();
    std::optional<QString> SaveNotes();

    CEditBoxCtrl* m_editor;
    QString m_path;
    // A crash or a kill loses no more than what was typed in the last moments.
    QTimer m_saveTimer;
};
