// Saves rows one after the other and shows how far it has come. It deletes itself when the run ends.
#pragma once

#include "common/HttpFetcher.h"
#include "platform/engine/ArchiveBuilder.h"
#include "tools/pages/SaveRows.h"

#include <QDialog>

class QLabel;
class QTemporaryDir;
class QProgressBar;

// Closing it aborts the run at once; the row in hand is not saved.
class CCloneProgressDlg : public QDialog
{
    Q_OBJECT

public:
    CCloneProgressDlg(QList<SaveRow> rows, QString folder, QWidget* parent);
    ~CCloneProgressDlg() override;

    void Start();

private:
    void OnAbort();
    void SaveNextRow();
    void ShowProgress(const QString& address, const QString& target);
    void OnRowEnded(const QString& failure); // empty when the row was saved
    void ReportFailures() const;

    QList<SaveRow> m_rows;
    QString m_strFolder;
    int m_current = 0;
    bool m_aborted = false;
    QStringList m_failedNames;
    CHttpFetcher m_fetcher;
    CArchiveBuilder m_builder;
    std::unique_ptr<QTemporaryDir> m_privateFolder;

    QProgressBar* m_wndProgress;
    QLabel* m_address;
    QLabel* m_target;
};
