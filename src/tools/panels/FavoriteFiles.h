// The files behind the favourites: Internet shortcuts in folders. Nothing here replaces a file.
#pragma once

#include "common/FileNames.h"

#include <QStringList>

// Made when it is missing.
QString GetFavoritesFolder();

// These return the path of the entry, which is empty on failure.

// Any title will do: it is made into a name that is free in the folder.
QString CreateFavorite(const QString& folder, const QString& title, const QString& address);
// For many in one folder.
QString CreateFavorite(CFreeFilePaths& names, const QString& title, const QString& address);
// A folder of that name that exists already will do.
QString CreateFavoritesFolder(const QString& parent, const QString& title);
// Fails when `name` is not one name inside the folder, or is taken. A shortcut keeps its extension.
QString RenameFavorite(const QString& path, const QString& name);
QString MoveFavorite(const QString& path, const QString& folder);

// The addresses of the shortcuts that lie directly in a folder.
QStringList CollectFolderUrls(const QString& folder);
