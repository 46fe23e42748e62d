// Making file names out of texts that pages and users supply.
#pragma once

#include <QString>

// Always one usable name inside a folder, with room left for a number and an extension.
QString MakeFileNameFromTitle(QString title);
// The same, but changes only what the file system would not take.
QString MakeUsableFileName(QString name);

// The first of "base.ext", "base[1].ext", "base[2].ext" and so on that does not exist in the folder.
// `extension` includes its dot.
QString FreeFilePath(const QString& folder, const QString& base, const QString& extension);
