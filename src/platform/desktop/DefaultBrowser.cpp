#include "platform/desktop/DefaultBrowser.h"

#include "platform/desktop/Files.h"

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

QByteArray EntryForThisProgram()
{
    const QByteArray shipped = ReadFile(":/desktop/" + EntryName()).value_or(QByteArray());
    g_autoptr(GKeyFile) entry = g_key_file_new();
    g_key_file_load_from_data(entry, shipped.constData(), shipped.size(), G_KEY_FILE_KEEP_TRANSLATIONS,
                              nullptr);
    const QString command = AsExecArgument(QGuiApplication::applicationFilePath()) + " %u";
    g_key_file_set_string(entry, G_KEY_FILE_DESKTOP_GROUP, G_KEY_FILE_DESKTOP_KEY_EXEC, command.toUtf8());
    g_autofree char* text = g_key_file_to_data(entry, nullptr, nullptr);
    return text;
}

} // namespace

QString DefaultBrowser::OtherHandler()
{
    g_autoptr(GAppInfo) handler = g_app_info_get_default_for_type("text/html", false);
    const QString id = handler ? g_app_info_get_id(handler) : nullptr;
    return id == EntryName() ? QString() : id;
}

bool DefaultBrowser::Register(QString& error)
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString entryPath = data + "/applications/" + EntryName();
    const QString iconName = QGuiApplication::desktopFileName() + ".svg";
    if (!PutUserFile(entryPath, EntryForThisProgram(), error) ||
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
