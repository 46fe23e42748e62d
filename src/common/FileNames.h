// Making file names out of texts that pages and users supply.
#pragma once

#include <QHash>
#include <QString>

// Always one usable name inside a folder, with room left for a number and an extension.
QString MakeFileNameFromTitle(QString title);
// The same, but changes only what the file system would not take.
QString MakeUsableFileName(QString name);

// The first of "base.ext", "base[1].ext", "base[2].ext" and so on that does not exist in the folder.
// `extension` includes its dot.
QString FreeFilePath(const QString& folder, const QString& base, const QString& extension);

// Free paths in one folder, as FreeFilePath gives them, for many entries at a time: each name's numbers
// go on from the last one given, so that a thousand entries of one name do not each probe all before.
class CFreeFilePaths
{
public:
    CFreeFilePaths(QString folder, QString extension);
    QString Take(const QString& base);

private:
    QString m_folder;
    QString m_extension;
    QHash<QString, int> m_nextNumber;
};
