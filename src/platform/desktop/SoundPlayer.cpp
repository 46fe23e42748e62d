#include "platform/desktop/SoundPlayer.h"

#include <QFile>

#include <canberra.h>

CSoundPlayer::CSoundPlayer()
{
    m_worker.setMaxThreadCount(1);
}

CSoundPlayer::~CSoundPlayer()
{
    m_worker.waitForDone();
    if (m_context)
        ca_context_destroy(m_context);
}

void CSoundPlayer::Play(const QString& path)
{
    // Reaching the sound server can take a while. A click that comes meanwhile is dropped, as it would
    // be heard too late.
    m_worker.tryStart([this, path] { PlayNow(path); });
}

// Without audio each attempt fills the terminal with the sound library's complaints, so it is seldom
// repeated. The library reports a missing device as it does a missing file.
void CSoundPlayer::PlayNow(const QString& path)
{
    constexpr std::chrono::minutes Pause(5);
    if (!m_nextAttempt.hasExpired() || !QFile::exists(path) ||
        (!m_context && ca_context_create(&m_context) != CA_SUCCESS))
        return;
    const int result =
        ca_context_play(m_context, 0, CA_PROP_MEDIA_FILENAME, QFile::encodeName(path).constData(), nullptr);
    if (result != CA_SUCCESS && result != CA_ERROR_CORRUPT && result != CA_ERROR_NOTSUPPORTED)
        m_nextAttempt.setRemainingTime(Pause);
}
