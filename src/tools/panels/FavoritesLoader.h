// Reads the favourites on a worker: a folder link may lead onto a slow disk or into a large tree, and the
// window must not wait for it. Menus and the pane show the last model read.
#pragma once

#include "tools/panels/Favorites.h"

#include <QObject>
#include <QThread>

#include <memory>

class CFavoritesLoader : public QObject
{
    Q_OBJECT

public:
    explicit CFavoritesLoader(QObject* parent = nullptr);
    // Waits for a reading that runs, which the bounds of the model keep short.
    ~CFavoritesLoader() override;

    // Reads the folder again; asked while a reading runs, another follows it.
    void Reload();
    bool IsLoading() const { return m_reading != nullptr; }
    // Not loaded until the first reading has ended.
    const CFavorites& Latest() const { return *m_latest; }

Q_SIGNALS:
    void Loaded();

private:
    void OnRead(const std::shared_ptr<const CFavorites>& favorites);

    std::shared_ptr<const CFavorites> m_latest = std::make_shared<CFavorites>();
    std::unique_ptr<QThread> m_reading;
    bool m_again = false;
};
