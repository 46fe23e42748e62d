// Importing and exporting the favourites: asks for the file, and tells the user how it went.
#pragma once

#include <QCoreApplication>

#include <functional>

class CFavoritesLoader;
class QWidget;

class FavoritesExchange
{
    Q_DECLARE_TR_FUNCTIONS(FavoritesExchange)

public:
    // Folders of one name are merged, and an address that its folder holds already is passed over. The
    // file is read and the favourites written on a worker, which the user can stop, and which `owner`
    // waits for when it goes; `done` runs once something may have been written.
    static void Import(QWidget* owner, std::function<void()> done);
    // Writes what `favorites` read, once its reading has ended.
    static void Export(QWidget* owner, CFavoritesLoader& favorites);

private:
    static QString FileFilter();
};
