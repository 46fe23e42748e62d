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
    m_worker.tryStart([this, file = QFile::encodeName(path)] {
        if (Connect())
            ca_context_play(m_context, 0, CA_PROP_MEDIA_FILENAME, file.constData(), nullptr);
    });
}

// A failed attempt fills the terminal with the sound library's complaints, so it is seldom repeated.
bool CSoundPlayer::Connect()
{
    constexpr std::chrono::minutes Pause(5);
    if (!m_connected && m_nextAttempt.hasExpired()) {
        m_nextAttempt.setRemainingTime(Pause);
        m_connected = (m_context || ca_context_create(&m_context) == CA_SUCCESS) &&
                      ca_context_open(m_context) == CA_SUCCESS;
    }
    return m_connected;
}
