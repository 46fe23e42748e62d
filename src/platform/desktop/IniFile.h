// A file of named texts in named sections. QSettings is not used for this: on a full disk it replaces the
// file with a part of it, and the lock of a process that was killed can hold it up for half a minute.
#pragma once

#include <QMap>
#include <QString>

class CIniFile
{
public:
    // Names of sections and of values are in lower case, and hold no line end, bracket or '='.
    using Section = QMap<QString, QString>;

    explicit CIniFile(QString path) : m_path(std::move(path)) {}

    Section ReadSection(const QString& name);

    // What cannot be stored is still read back, and goes into the file with the next write.
    void WriteSection(const QString& name, const Section& values);

private:
    bool Refresh();

    QString m_path;
    QByteArray m_stored;
    QMap<QString, Section> m_sections;
    bool m_isAhead = false; // of the file
};
