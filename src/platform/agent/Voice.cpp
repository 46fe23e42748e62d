/*
 * Runs the synthesiser once for each text, feeding it through standard input, and reports the end
 * of the process as the end of the speech. A new text cuts off the one before, because one
 * QProcess serves them all.
 */
#include "platform/agent/Voice.h"

#include "platform/desktop/System.h"
#include "platform/kit/PlainText.h"

#include <QStandardPaths>

namespace {

constexpr auto Synthesiser = "espeak-ng";
constexpr int PatienceMs = 3000;

// Control characters would be commands, and "[[" would start phonetic script.
QByteArray AsPlainText(const QString& text)
{
    return SingleLine(text).replace('[', "[ ").toUtf8();
}

} // namespace

bool CVoice::IsInstalled()
{
    return !QStandardPaths::findExecutable(Synthesiser).isEmpty();
}

CVoice::CVoice()
{
    EndWithThisProcess(m_process);
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.setStandardErrorFile(QProcess::nullDevice());
    connect(&m_process, &QProcess::finished, this, &CVoice::Finished);
    // A process that fails to start never emits finished(), so this needs a signal of its own. A
    // crash does emit it, and is not reported twice.
    connect(&m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            Q_EMIT FailedToStart();
    });
}

CVoice::~CVoice()
{
    Stop();
}

bool CVoice::SetVoice(const QString& voice)
{
    if (voice.isEmpty())
        return false;
    QProcess probe;
    probe.start(Synthesiser, {"-q", "-v", voice, "."});
    probe.closeWriteChannel();
    if (!probe.waitForFinished(PatienceMs) || probe.exitCode() != 0)
        return false;
    m_voice = voice;
    return true;
}

void CVoice::Speak(const QString& text)
{
    Stop();
    m_process.start(Synthesiser, {"-v", m_voice, "-b", "1", "--stdin"});
    m_process.write(AsPlainText(text) + '\n');
    m_process.closeWriteChannel();
}

bool CVoice::Stop()
{
    if (!IsSpeaking())
        return true;
    // The process ends inside waitForFinished(), and its finished() would otherwise be passed on
    // as Finished().
    const QSignalBlocker silent(this);
    m_process.kill();
    m_process.waitForFinished(PatienceMs);
    return !IsSpeaking();
}
