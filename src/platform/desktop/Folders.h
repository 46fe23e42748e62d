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
// Where a file dialog starts: the documents folder, or the home folder while that is missing. A dialog
// given a folder that does not exist starts in the process's working folder.
QString DocumentsForDialogs();
QString Desktop();
QString Pictures();
QString Downloads();

// Makes a folder, with those above it, and closes it to other users.
bool MakePrivate(const QString& folder);

// Copies the files below `source` into the program folder, never over a file that is there. A missing
// file is put back at each call, unless its name matches one of the wildcard patterns of `optional`:
// those are delivered once only, so that the user's deletion of them stands.
void InstallShippedFiles(const QString& source, const QStringList& optional);

} // namespace Folders
