// The pages that are to be saved into one folder, each under a name of its own.
#pragma once

#include <QHash>
#include <QSet>
#include <QStringList>

struct SaveRow
{
    QString name; // of the file, without an extension
    QString address;

    // A picture is stored as it comes, and all else as an archive.
    bool IsPicture() const;
    QString FileName() const;
};

// Whether the first bytes of a body are those of a picture, and not a page that stands in for one.
bool IsPictureData(const QByteArray& firstBytes);

class CSaveRows
{
public:
    // Passes over an address that is there already.
    void Add(const QString& title, const QString& address);
    void Rename(int index, const QString& name);

    const QList<SaveRow>& Rows() const { return m_rows; }

private:
    QString ClaimName(const QString& wanted);

    QList<SaveRow> m_rows;
    QSet<QString> m_addresses;

    // By folded name, since some file systems know no case: the number that was last put after it.
    QHash<QString, int> m_names;
};
