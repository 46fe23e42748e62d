// Plays short sound files without making the caller wait. A machine without audio stays quiet.
#pragma once

#include <QDeadlineTimer>
#include <QThreadPool>

struct ca_context;

class CSoundPlayer
{
public:
    CSoundPlayer();
    ~CSoundPlayer();
    Q_DISABLE_COPY_MOVE(CSoundPlayer)

    void Play(const QString& path);

private:
    void PlayNow(const QString& path);

    // Used by the worker alone
    ca_context* m_context = nullptr;
    QDeadlineTimer m_nextAttempt{0};

    QThreadPool m_worker;
};
