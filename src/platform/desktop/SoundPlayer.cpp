#include "platform/desktop/SoundPlayer.h"

#include "platform/desktop/LateLibrary.h"

#include <QFile>

#include <canberra.h>

namespace {

// The sound library, with the decoders and the modules below it, is loaded by the worker on the first
// sound, so that neither start-up nor the interface thread pays for it.
struct Canberra
{
    decltype(&ca_context_create) context_create = nullptr;
    decltype(&ca_context_destroy) context_destroy = nullptr;
    decltype(&ca_context_play) context_play = nullptr;
};

// Null when the library is missing, which leaves the program quiet as a machine without audio does.
const Canberra* Library()
{
    static const auto loaded =
        LoadLateFunctions<Canberra>("canberra", 0, [](CLateLibrary& library, Canberra& f) {
            return library.Resolve(f.context_create, "ca_context_create") &&
                   library.Resolve(f.context_destroy, "ca_context_destroy") &&
                   library.Resolve(f.context_play, "ca_context_play");
        });
    return loaded.Get();
}

} // namespace

CSoundPlayer::CSoundPlayer()
{
    m_worker.setMaxThreadCount(1);
}

CSoundPlayer::~CSoundPlayer()
{
    m_worker.waitForDone();
    if (m_context)
        Library()->context_destroy(m_context);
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
    if (!m_nextAttempt.hasExpired() || !QFile::exists(path))
        return;
    const Canberra* canberra = Library();
    if (!canberra || (!m_context && canberra->context_create(&m_context) != CA_SUCCESS))
        return;
    const int result = canberra->context_play(m_context, 0, CA_PROP_MEDIA_FILENAME,
                                              QFile::encodeName(path).constData(), nullptr);
    if (result != CA_SUCCESS && result != CA_ERROR_CORRUPT && result != CA_ERROR_NOTSUPPORTED)
        m_nextAttempt.setRemainingTime(Pause);
}
