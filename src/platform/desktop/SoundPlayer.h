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
    bool Connect();

    // Used by the worker alone
    ca_context* m_context = nullptr;
    bool m_connected = false;
    QDeadlineTimer m_nextAttempt{0};

    QThreadPool m_worker;
};
