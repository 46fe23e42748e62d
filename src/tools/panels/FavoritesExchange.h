// Importing and exporting the favourites: asks for the file, and tells the user how it went.
#pragma once

#include <QCoreApplication>

class QWidget;

class FavoritesExchange
{
    Q_DECLARE_TR_FUNCTIONS(FavoritesExchange)

public:
    // Folders of one name are merged, and an address that its folder holds already is passed over.
    static void Import(QWidget* owner);
    static void Export(QWidget* owner);

private:
    static QString FileFilter();
};
