#include "platform/desktop/DefaultBrowser.h"

#include "platform/desktop/Files.h"
#include "platform/desktop/Folders.h"

#include <QDir>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gio/gdesktopappinfo.h>

namespace {

QString EntryName()
{
    return QGuiApplication::desktopFileName() + ".desktop";
}

bool PutUserFile(const QString& path, const QByteArray& content, QString& error)
{
    QDir().mkpath(QFileInfo(path).path());
    return ReplaceFile(path, content, &error);
}

// Quoted only where it must be, because xdg-mime does not understand quotes.
QString AsExecArgument(QString path)
{
    static const QRegularExpression reserved(R"([^\w/.+%-])");
    static const QRegularExpression beforeEscaped(R"((?=["`$\\]))");
    path.replace('%', "%%");
    return path.contains(reserved) ? '"' + path.replace(beforeEscaped, "\\") + '"' : path;
}

// The generic xdg-open splits the command at every blank, and takes no quote: a program whose path would
// need quoting is started through a link whose path needs none.
QString CommandPath(QString& error)
{
    const QString program = QGuiApplication::applicationFilePath();
    if (AsExecArgument(program) == program)
        return program;
    const QString link = Folders::Program() + "/bin/" + QGuiApplication::desktopFileName();
    if (QFileInfo(link).isSymLink() && QFileInfo(link).symLinkTarget() == program)
        return link;
    QDir().mkpath(QFileInfo(link).path());
    if (QFileInfo(link).isSymLink())
        QFile::remove(link);
    if (QFile file(program); !file.link(link)) {
        error = file.errorString();
        return program;
    }
    return link;
}

GKeyFile* NewShippedEntry()
{
    const QByteArray shipped = ReadFile(":/desktop/" + EntryName()).value_or(QByteArray());
    GKeyFile* entry = g_key_file_new();
    g_key_file_load_from_data(entry, shipped.constData(), shipped.size(), G_KEY_FILE_KEEP_TRANSLATIONS,
                              nullptr);
    return entry;
}

QByteArray EntryForThisProgram(const QString& program)
{
    g_autoptr(GKeyFile) entry = NewShippedEntry();
    const QString command = AsExecArgument(program) + " %u";
    g_key_file_set_string(entry, G_KEY_FILE_DESKTOP_GROUP, G_KEY_FILE_DESKTOP_KEY_EXEC, command.toUtf8());
    g_autofree char* text = g_key_file_to_data(entry, nullptr, nullptr);
    return text;
}

} // namespace

QMap<QString, QString> DefaultBrowser::OtherHandlers()
{
    g_autoptr(GKeyFile) entry = NewShippedEntry();
    g_auto(GStrv) types = g_key_file_get_string_list(entry, G_KEY_FILE_DESKTOP_GROUP,
                                                     G_KEY_FILE_DESKTOP_KEY_MIME_TYPE, nullptr, nullptr);
    QMap<QString, QString> handlers;
    for (char** type = types; type && *type; ++type) {
        g_autoptr(GAppInfo) handler = g_app_info_get_default_for_type(*type, false);
        const QString id = handler ? g_app_info_get_id(handler) : nullptr;
        if (!id.isEmpty() && id != EntryName())
            handlers.insert(*type, id);
    }
    return handlers;
}

bool DefaultBrowser::Register(QString& error)
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString entryPath = data + "/applications/" + EntryName();
    const QString iconName = QGuiApplication::desktopFileName() + ".svg";
    const QString program = CommandPath(error);
    if (!error.isEmpty() || !PutUserFile(entryPath, EntryForThisProgram(program), error) ||
        !PutUserFile(data + "/icons/hicolor/scalable/apps/" + iconName,
                     ReadFile(":/icons/" + iconName).value_or(QByteArray()), error))
        return false;

    g_autoptr(GDesktopAppInfo) entry = g_desktop_app_info_new_from_filename(QFile::encodeName(entryPath));
    if (!entry) {
        error = qt_error_string(ENOEXEC);
        return false;
    }
    for (const char** type = g_app_info_get_supported_types(G_APP_INFO(entry)); *type; ++type) {
        g_autoptr(GError) failure = nullptr;
        if (!g_app_info_set_as_default_for_type(G_APP_INFO(entry), *type, &failure)) {
            error = failure->message;
            return false;
        }
    }
    return true;
}
