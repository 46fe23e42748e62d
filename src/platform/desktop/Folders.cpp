#include "platform/desktop/Folders.h"

#include "platform/desktop/Files.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

constexpr auto MakerFolder = "/LanternForge";
constexpr auto ProductFolder = "/LanternForge/Wayfarer";
constexpr auto DeliveredList = "/.delivered";
// Its names take a few kilobytes. Past that, a copied file is junk; at worst a file that the user deleted
// comes back.
constexpr qsizetype DeliveredListHead = 1 << 20;

QString MatchEntry(const QString& folder, const QString& name)
{
    if (QFileInfo::exists(folder + '/' + name))
        return name;
    for (const QString& entry : QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return name;
}

bool CopyUnlessPresent(const QString& source, const QString& target)
{
    if (QFileInfo::exists(target))
        return true;
    const auto content = ReadFile(source);
    return content && QDir().mkpath(QFileInfo(target).path()) && ReplaceFile(target, *content);
}

} // namespace

QString Folders::Config()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + MakerFolder;
}

QString Folders::Program()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + ProductFolder;
}

QString Folders::ProgramFile(const QString& name)
{
    QString path = Program();
    for (const QString& step : name.split('/'))
        path += '/' + MatchEntry(path, step);
    return path;
}

QString Folders::Cache()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + ProductFolder;
}

QString Folders::Temporary()
{
    QString folder = Cache() + "/Temp";
    MakePrivate(folder);
    return folder;
}

QString Folders::Documents()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString Folders::DocumentsForDialogs()
{
    const QString documents = Documents();
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString Folders::Desktop()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

QString Folders::Pictures()
{
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

QString Folders::Downloads()
{
    return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
}

bool Folders::MakePrivate(const QString& folder)
{
    return QDir().mkpath(folder) &&
           QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void Folders::InstallShippedFiles(const QString& source, const QStringList& optional)
{
    const QString listPath = Program() + DeliveredList;
    QStringList delivered = ReadLineHead(listPath, DeliveredListHead).value_or(QStringList());
    const qsizetype known = delivered.size();
    // Each start asks this of every shipped file, and building a pattern costs more than matching it.
    QList<QRegularExpression> optionalPatterns;
    for (const QString& pattern : optional) {
        optionalPatterns.append(QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern),
                                                   QRegularExpression::CaseInsensitiveOption));
    }
    const auto isOptional = [&optionalPatterns](const QString& name) {
        return std::ranges::any_of(optionalPatterns, [&name](const QRegularExpression& pattern) {
            return pattern.match(name).hasMatch();
        });
    };

    for (QDirIterator files(source, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString path = files.next();
        const QString name = QDir(source).relativeFilePath(path);
        const bool wasDelivered = delivered.contains(name);
        if ((!wasDelivered || !isOptional(name)) && CopyUnlessPresent(path, ProgramFile(name)) &&
            !wasDelivered)
            delivered.append(name);
    }
    if (delivered.size() != known)
        ReplaceFile(listPath, delivered.join('\n').toUtf8());
}
