/*
 * Makes this program the user's handler for the types in its shipped desktop entry. Register()
 * works out the new mimeapps.list in memory, writes the desktop entry and the icon, has GIO load
 * the entry, and saves the list last, so that the list is not changed when an earlier step fails.
 * WithDefaults() does the editing on plain bytes and leaves alone what it need not change. Error
 * texts travel back through the reference that the caller passes in.
 */
#include "platform/desktop/DefaultBrowser.h"

#include "platform/desktop/Files.h"
#include "platform/desktop/Folders.h"
#include "platform/desktop/Gio.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

// The same name finds the shipped resource, names the file in the applications folder and serves
// as the id in mimeapps.list, so the three cannot drift apart.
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
    // A percent sign starts a field code in Exec, so a literal one is doubled. Quoting comes on
    // top: /opt/my $app becomes "/opt/my \$app", with the quotes. Letters outside ASCII count as
    // reserved too.
    path.replace('%', "%%");
    return path.contains(reserved) ? '"' + path.replace(beforeEscaped, "\\") + '"' : path;
}

// The generic xdg-open splits the command at every blank, and takes no quote: a program whose path would
// need quoting is started through a link whose path needs none.
QString CommandPath(QString& error)
{
    // Failure shows only in the error text, since a path is returned either way. The caller must
    // therefore pass in an empty one.
    const QString program = QGuiApplication::applicationFilePath();
    if (AsExecArgument(program) == program)
        return program;
    const QString link = Folders::Program() + "/bin/" + QGuiApplication::desktopFileName();
    if (QFileInfo(link).isSymLink() && QFileInfo(link).symLinkTarget() == program)
        return link;
    QDir().mkpath(QFileInfo(link).path());
    // Only a link is removed, one that points elsewhere. An ordinary file of that name stays, and
    // makes the linking below fail.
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
    // The caller owns the result. Without the flag, only the translations for the current locale
    // would be loaded, and the entry written from it would lack the others.
    const QByteArray shipped = ReadFile(":/desktop/" + EntryName()).value_or(QByteArray());
    GKeyFile* entry = g_key_file_new();
    g_key_file_load_from_data(entry, shipped.constData(), shipped.size(), G_KEY_FILE_KEEP_TRANSLATIONS,
                              nullptr);
    return entry;
}

// Marks the desktop entries that this program wrote, so that one that the user wrote is never replaced.
constexpr char WrittenKey[] = "X-Wayfarer-Written";

QByteArray EntryForThisProgram(const QString& program)
{
    g_autoptr(GKeyFile) entry = NewShippedEntry();
    const QString command = AsExecArgument(program) + " %u";
    g_key_file_set_string(entry, G_KEY_FILE_DESKTOP_GROUP, G_KEY_FILE_DESKTOP_KEY_EXEC, command.toUtf8());
    g_key_file_set_boolean(entry, G_KEY_FILE_DESKTOP_GROUP, WrittenKey, true);
    g_autofree char* text = g_key_file_to_data(entry, nullptr, nullptr);
    return text;
}

// An entry that this program wrote: marked, or, from before the mark, the shipped one with only the
// program's path put in.
bool IsWrittenByUs(const QByteArray& content)
{
    g_autoptr(GKeyFile) entry = g_key_file_new();
    if (!g_key_file_load_from_data(entry, content.constData(), content.size(), G_KEY_FILE_KEEP_TRANSLATIONS,
                                   nullptr))
        return false;
    // A marked entry counts as ours even after later changes to its other keys.
    if (g_key_file_get_boolean(entry, G_KEY_FILE_DESKTOP_GROUP, WrittenKey, nullptr))
        return true;
    g_autoptr(GKeyFile) shipped = NewShippedEntry();
    g_autofree char* exec =
        g_key_file_get_string(entry, G_KEY_FILE_DESKTOP_GROUP, G_KEY_FILE_DESKTOP_KEY_EXEC, nullptr);
    const QByteArray command = exec ? QByteArray(exec) : QByteArray();
    // The program was put in as an absolute path followed by " %u". A command of another form,
    // such as one that starts with "env", is the user's work.
    if (!(command.startsWith('/') || command.startsWith("\"/")) || !command.endsWith(" %u"))
        return false;
    // With the command blanked on both sides, any other difference in keys or values, such as a
    // changed name, makes the entry the user's.
    g_key_file_set_string(entry, G_KEY_FILE_DESKTOP_GROUP, G_KEY_FILE_DESKTOP_KEY_EXEC, "");
    g_key_file_set_string(shipped, G_KEY_FILE_DESKTOP_GROUP, G_KEY_FILE_DESKTOP_KEY_EXEC, "");
    g_autofree char* text = g_key_file_to_data(entry, nullptr, nullptr);
    g_autofree char* shippedText = g_key_file_to_data(shipped, nullptr, nullptr);
    return qstrcmp(text, shippedText) == 0;
}

QStringList ShippedTypes()
{
    g_autoptr(GKeyFile) entry = NewShippedEntry();
    g_auto(GStrv) types = g_key_file_get_string_list(entry, G_KEY_FILE_DESKTOP_GROUP,
                                                     G_KEY_FILE_DESKTOP_KEY_MIME_TYPE, nullptr, nullptr);
    QStringList list;
    for (char** type = types; type && *type; ++type)
        list.append(QString::fromUtf8(*type));
    return list;
}

// Larger than any list of associations that a person keeps.
constexpr qint64 LargestList = 1 << 20;

} // namespace

// Returns the list with the id as default for each type and among its added associations. When
// nothing needs to change, the result equals the input byte for byte, which Register() relies on
// to skip the write. For an empty list, the id w.desktop and the type text/html, it gives a group
// "Default Applications" with text/html=w.desktop, a blank line, and a group "Added Associations"
// with text/html=w.desktop; as its key.
std::optional<QByteArray> DefaultBrowser::WithDefaults(const QByteArray& list, const QString& id,
                                                       const QStringList& types, QString& error)
{
    if (!list.isValidUtf8()) {
        error = QCoreApplication::translate("DefaultBrowser", "It is not UTF-8 text.");
        return std::nullopt;
    }
    QList<QByteArray> lines = list.split('\n');
    const bool endsWithBreak = list.isEmpty() || list.endsWith('\n');
    if (endsWithBreak)
        lines.removeLast();
    // Lines from the list keep their own '\r' after the split. This ending is for new lines only,
    // and follows the first line of the list.
    const QByteArray lineEnd = !lines.isEmpty() && lines.first().endsWith('\r') ? "\r\n" : "\n";

    struct Group
    {
        qsizetype lastKey = -1; // the line after which a new key goes
        QMap<QByteArray, QList<qsizetype>> keys;
    };
    // The pointer to the current group outlives later insertions, because QMap leaves its nodes in
    // place; a QHash would not. A group that appears twice is gathered into one, and new keys go
    // to its last part.
    QMap<QByteArray, Group> groups;
    Group* group = nullptr;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const QByteArray line = lines[index].trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (line.startsWith('[') && line.endsWith(']')) {
            group = &groups[line.sliced(1, line.size() - 2)];
            group->lastKey = index;
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (equals <= 0 || !group) {
            error =
                QCoreApplication::translate("DefaultBrowser", "Line %1 is neither a group, a comment nor a "
                                                              "key with a value.")
                    .arg(index + 1);
            return std::nullopt;
        }
        // A key may stand on several lines. All of them are kept here and edited below, so that it
        // does not matter which one a reader takes.
        group->keys[line.first(equals).trimmed()].append(index);
        group->lastKey = index;
    }

    const QByteArray ownId = id.toUtf8();
    // New lines wait here until the result is put together. Inserting them at once would shift the
    // line numbers stored in the groups.
    QMap<qsizetype, QList<QByteArray>> added; // new lines, after the line of each key
    QList<QByteArray> newGroups;
    // The callback gets the present value of a key, or null when the key is missing, and returns
    // the wanted one.
    const auto edit = [&](const QByteArray& name, const std::function<QByteArray(const QByteArray*)>& value) {
        Group* found = groups.contains(name) ? &groups[name] : nullptr;
        QList<QByteArray> missing;
        for (const QString& eachType : types) {
            const QByteArray type = eachType.toUtf8();
            if (!found || !found->keys.contains(type)) {
                missing.append(type + '=' + value(nullptr));
                continue;
            }
            for (const qsizetype index : found->keys[type]) {
                QByteArray& line = lines[index];
                const bool hadReturn = line.endsWith('\r');
                const QByteArray old = line.sliced(line.indexOf('=') + 1).trimmed();
                const QByteArray wanted = value(&old);
                // A line whose value is already right keeps its spacing.
                if (wanted != old)
                    line = type + '=' + wanted + (hadReturn ? "\r" : "");
            }
        }
        if (missing.isEmpty())
            return;
        if (found) {
            added[found->lastKey].append(missing);
        } else {
            newGroups.append('[' + name + ']');
            newGroups.append(missing);
        }
    };
    edit("Default Applications", [&](const QByteArray*) { return ownId; });
    edit("Added Associations", [&](const QByteArray* old) {
        // The id goes in front and the others stay: a.desktop;b.desktop; becomes
        // w.desktop;a.desktop;b.desktop; for the id w.desktop. A value that holds the id already,
        // at any place, is left in its order.
        if (!old)
            return ownId + ';';
        return old->split(';').contains(ownId) ? *old : ownId + ';' + *old;
    });

    QByteArray result;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        result += lines[index] + '\n';
        for (const QByteArray& line : added.value(index))
            result += line + lineEnd;
    }
    // The loop ended every line with a break, so a list that came without a final one loses that
    // '\n' again.
    if (!endsWithBreak && !lines.isEmpty())
        result.chop(1);
    if (!newGroups.isEmpty()) {
        if (!result.isEmpty() && !result.endsWith('\n'))
            result += lineEnd;
        // One blank line sets the new group off from what precedes it, unless the list is empty or
        // has a blank line there already.
        if (!result.isEmpty() && !result.endsWith(lineEnd + lineEnd) && result != lineEnd)
            result += lineEnd;
        for (qsizetype index = 0; index < newGroups.size(); ++index) {
            if (index > 0 && newGroups[index].startsWith('['))
                result += lineEnd;
            result += newGroups[index] + lineEnd;
        }
    }
    return result;
}

// Maps each shipped type to the program that now opens it, leaving out types without a handler and
// those that are already ours. Empty as well when GIO is missing.
QMap<QString, QString> DefaultBrowser::OtherHandlers()
{
    g_autoptr(GKeyFile) entry = NewShippedEntry();
    g_auto(GStrv) types = g_key_file_get_string_list(entry, G_KEY_FILE_DESKTOP_GROUP,
                                                     G_KEY_FILE_DESKTOP_KEY_MIME_TYPE, nullptr, nullptr);
    QMap<QString, QString> handlers;
    const Gio::Functions* gio = Gio::Get();
    for (char** type = types; gio && type && *type; ++type) {
        const Gio::Owned<GAppInfo> handler(gio->app_info_get_default_for_type(*type, false));
        const QString id = handler ? gio->app_info_get_id(handler.get()) : nullptr;
        if (!id.isEmpty() && id != EntryName())
            handlers.insert(*type, id);
    }
    return handlers;
}

// The error text must be empty on entry, because text in it after CommandPath() is taken for a
// failure. When a later step fails, an entry or icon already written remains.
bool DefaultBrowser::Register(QString& error)
{
    // Without it the entry could not be checked, so nothing is written.
    const Gio::Functions* gio = Gio::Get();
    if (!gio) {
        error = Gio::WhyMissing();
        return false;
    }
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString entryPath = data + "/applications/" + EntryName();
    const QString iconName = QGuiApplication::desktopFileName() + ".svg";

    // The list is read first, since a list that cannot be read leaves the registration undone.
    const QString listPath =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/mimeapps.list";
    bool isTooLarge = false;
    // A missing list is no error: it counts as empty, and the groups are then created.
    const auto list = Exists(listPath) ? ReadFileOfAtMost(listPath, LargestList, &isTooLarge) : QByteArray();
    if (!list) {
        error = QCoreApplication::translate("DefaultBrowser", "%1 cannot be read.").arg(listPath);
        if (isTooLarge)
            error = QCoreApplication::translate("DefaultBrowser", "%1 is larger than %2 MB.")
                        .arg(listPath)
                        .arg(LargestList >> 20);
        return false;
    }
    QString why;
    const auto edited = WithDefaults(*list, EntryName(), ShippedTypes(), why);
    if (!edited) {
        error = QCoreApplication::translate("DefaultBrowser", "%1 was left as it is: %2").arg(listPath, why);
        return false;
    }

    // An entry of that name that the user wrote is theirs, and is what the desktop will start.
    const auto oldEntry = ReadFileOfAtMost(entryPath, LargestList);
    // Our own entry is written anew at each registration, so that its command follows a program
    // that has moved.
    if (!oldEntry || IsWrittenByUs(*oldEntry)) {
        const QString program = CommandPath(error);
        if (!error.isEmpty() || !PutUserFile(entryPath, EntryForThisProgram(program), error))
            return false;
    }
    if (!PutUserFile(data + "/icons/hicolor/scalable/apps/" + iconName,
                     ReadFile(":/icons/" + iconName).value_or(QByteArray()), error))
        return false;
    // This tests a kept entry of the user's as well as a new one, before the list can refer to it.
    const Gio::Owned<GDesktopAppInfo> entry(
        gio->desktop_app_info_new_from_filename(QFile::encodeName(entryPath)));
    if (!entry) {
        error = QCoreApplication::translate("DefaultBrowser", "%1 is not a desktop entry.").arg(entryPath);
        return false;
    }
    return *edited == *list || PutUserFile(listPath, *edited, error);
}
