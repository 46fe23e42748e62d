// A file of named texts in named sections. QSettings is not used for this: on a full disk it replaces the
// file with a part of it, the lock of a process that was killed can hold it up for half a minute, and it
// drops the comments and the order of a file that the user has written by hand.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class CIniFile
{
public:
    // Names of sections and of values are in lower case, and hold no line end, bracket or '='.
    using Section = QMap<QString, QString>;

    explicit CIniFile(QString path) : m_path(std::move(path)) {}

    Section ReadSection(const QString& name);

    // What cannot be stored is still read back, and goes into the file with the next write. The rest of
    // the file stays as it was: comments, order, spelling and the lines that this section doesn't change.
    void WriteSection(const QString& name, const Section& values);

    // Where a damaged file was moved, once: the next call returns nothing.
    std::optional<QString> TakeSetAside() { return std::exchange(m_setAside, std::nullopt); }
    // Why the file cannot be kept, once: it is not a file that can be replaced, or a write failed.
    std::optional<QString> TakeWhyNotKept();

    // The text of a file with one section replaced as WriteSection() does it.
    static QByteArray Rewritten(const QByteArray& content, const QString& section, const Section& values);
    // The same with the values of the section that `drop` names taken out.
    static QByteArray Without(const QByteArray& content, const QString& section,
                              const std::function<bool(const QString& name)>& drop);

private:
    // What the file looked like when it was last read or written, so that it is parsed again only when
    // somebody has changed it.
    struct Stamp
    {
        bool exists = false;
        quint64 device = 0, inode = 0;
        qint64 size = 0, modified = 0, changed = 0;
        bool operator==(const Stamp&) const = default;
    };
    struct Line
    {
        QString text;
        QString section; // of the value, or of the header
        bool isValue = false;
        bool isHeader = false;
    };

    bool Refresh();
    void Parse(const QByteArray& content);
    QByteArray Format() const;
    void Replace(const QString& section, const Section& values);
    qsizetype EndOfBlock(qsizetype header) const;
    void SetAside();
    static Stamp StampOf(const QString& path);

    QString m_path;
    std::optional<Stamp> m_stamp;
    QList<Line> m_lines;
    bool m_crLf = false;
    QMap<QString, Section> m_sections;
    bool m_isAhead = false; // of the file
    std::optional<QString> m_setAside;
    std::optional<QString> m_writeFailure;
    std::optional<Stamp> m_toldNotKept; // the file as it was when it was told of
};
