// Speaks a short text through the speech synthesiser, which runs as a child process.
#pragma once

#include <QProcess>

class CVoice : public QObject
{
    Q_OBJECT

public:
    static bool IsInstalled();

    CVoice();
    ~CVoice() override;

    // A language with an optional variant, as in "en-us+f2". False when the synthesiser lacks it.
    bool SetVoice(const QString& voice);

    void Speak(const QString& text);
    bool IsSpeaking() const { return m_process.state() != QProcess::NotRunning; }

    // At once, and without Finished().
    bool Stop();

Q_SIGNALS:
    // Also when nothing could be heard, as on a machine without audio.
    void Finished();
    void FailedToStart();

private:
    QString m_voice = "en-us";
    QProcess m_process;
};
