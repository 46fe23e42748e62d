// The list files that name web services: a line "name|address template" for each, and any other line for
// a separator.
#pragma once

#include <QList>
#include <QString>

#include <optional>

struct ServiceEntry
{
    QString name;
    QString address;
    int separatorsBefore = 0; // one for each line that is not an entry
};

struct ServiceList : QList<ServiceEntry>
{
    int separatorsAfter = 0;
};

// `file` is below the program folder. Nothing when it cannot be read. Only the first `most` entries are
// read, since a menu shows no more, and only the head of a long file.
std::optional<ServiceList> ReadServiceList(const QString& file, qsizetype most);
std::optional<ServiceEntry> ReadServiceEntry(const QString& file, qsizetype number);

// Filling in a template.
QString WithKeywords(QString address, const QString& searchText);
QString WithUrl(const QString& address, const QString& pageAddress);
