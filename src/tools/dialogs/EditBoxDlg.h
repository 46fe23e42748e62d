// The notes editor: a small floating window whose text and place are kept from run to run.
#pragma once

#include <QDialog>
#include <QFileSystemWatcher>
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
    enum class Reading
    {
        Shown,
        Missing,
        Lossy, // shown, but in bytes that would not come back
        Unfit, // too large
        Unreadable,
    };
    Reading ReadNotes(const QString& path);
    void LoadNotes();
    void ShowWhere();
    void RestorePlace();
    std::optional<QString> SaveNotes();
    std::optional<QByteArray> DiskContent() const;
    // Takes what another program wrote, or asks when the window holds changes of its own. The complaint,
    // when neither text could be kept.
    std::optional<QString> TakeChangesOnDisk();
    std::optional<QString> ResolveConflict(bool canShowTheirs);
    void ShowText(const QByteArray& content);
    void WatchFile();

    CEditBoxCtrl* m_editor;
    QString m_path;
    QByteArray m_lineEnd = "\r\n";
    // The file as it was last read or written here; nothing while there was none.
    std::optional<QByteArray> m_known;
    bool m_isAsking = false;
    QFileSystemWatcher m_watcher;
    // A crash or a kill loses no more than what was typed in the last moments.
    QTimer m_saveTimer;
};
