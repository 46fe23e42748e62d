// Where the program's files and the user's folders are. No path here ends with a slash.
#pragma once

#include <QString>

namespace Folders {

QString Config();

// The per-user folder with the list files, the favourites and the engine's storage.
QString Program();

// The path of a file below the program folder. Each step of `name` is matched without regard to case;
// a file that does not exist keeps the spelling given.
QString ProgramFile(const QString& name);

QString Cache();

// Our own temporary folder, made when asked for. No other user can read it.
QString Temporary();

QString Documents();
QString Desktop();
QString Pictures();
QString Downloads();

// Makes a folder, with those above it, and closes it to other users.
bool MakePrivate(const QString& folder);

// Copies the files below `source` into the program folder. A file is delivered once only, so that
// neither the user's changes nor the user's deletions are undone.
void InstallShippedFiles(const QString& source);

} // namespace Folders
