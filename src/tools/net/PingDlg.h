// The ping window. It deletes itself when it is closed.
#pragma once

#include <QDialog>

#include <memory>

class CNumberEdit;
class CPingSeries;
class QLineEdit;
class QPlainTextEdit;

class CPingDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CPingDlg(QWidget* parent);
    ~CPingDlg() override;

    // Pings the server of an address, in place of a series that still runs. Other addresses change nothing.
    void PingServerOf(const QString& address);

private:
    void LayoutControls();
    void OnPing();
    void OnAppendLine(const QString& line);
    void OnPingFinished();

    int m_nCount;
    QLineEdit* m_host;
    CNumberEdit* m_count;
    QPushButton* m_ping;
    QPlainTextEdit* m_output;
    std::unique_ptr<CPingSeries> m_series; // while one runs
};
