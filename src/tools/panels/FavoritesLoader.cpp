/*
 * Loads a fresh CFavorites on a thread of its own and queues it to this object's thread, where
 * OnRead replaces m_latest and emits Loaded. m_reading is set from Reload until OnRead, so one
 * reading runs at a time, and requests in between collapse into m_again.
 */
#include "tools/panels/FavoritesLoader.h"

CFavoritesLoader::CFavoritesLoader(QObject* parent) : QObject(parent) {}

CFavoritesLoader::~CFavoritesLoader()
{
    if (m_reading)
        m_reading->wait();
}

void CFavoritesLoader::Reload()
{
    if (m_reading) {
        m_again = true;
        return;
    }
    m_reading.reset(QThread::create([this] {
        auto favorites = std::make_shared<CFavorites>();
        favorites->Load();
        // Dropped with this object, which waits for the thread first.
        QMetaObject::invokeMethod(
            this,
            [this, favorites = std::shared_ptr<const CFavorites>(std::move(favorites))] {
                OnRead(favorites);
            },
            Qt::QueuedConnection);
    }));
    m_reading->start();
}

void CFavoritesLoader::OnRead(const std::shared_ptr<const CFavorites>& favorites)
{
    // The thread queues this call as its last act and may still be ending, but it must have
    // finished before its QThread is deleted.
    m_reading->wait();
    m_reading.reset();
    m_latest = favorites;
    // Has to follow the reset of m_reading, or Reload would only set the flag again.
    if (std::exchange(m_again, false))
        Reload();
    Q_EMIT Loaded();
}
