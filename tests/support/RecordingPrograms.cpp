/*
 * Puts shell scripts and desktop entries into the sandbox, where the scripts come first on PATH. A
 * started script leaves its name and arguments in the file "start"; the waiting side reads that
 * file and deletes it, so one start is handled at a time.
 */
#include "support/RecordingPrograms.h"

#include "platform/desktop/Files.h"
#include "support/Test.h"

#include <QRegularExpression>

namespace {

QString InSandbox(const QString& name)
{
    return qEnvironmentVariable("WAYFARER_SANDBOX") + '/' + name;
}

} // namespace

void InstallRecordingProgram(const QString& name, const QString& placeholder, const QString& entry)
{
    // The rename makes the record appear only when it is complete.
    const QString program =
        PutFile(InSandbox("bin/" + name), "#!/bin/sh\ncd \"$WAYFARER_SANDBOX\"\n"
                                          "printf '%s\\0' \"${0##*/}\" \"$@\" > start.$$\n"
                                          "mv start.$$ start\n");
    QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);
    PutFile(InSandbox("share/applications/" + name + ".desktop"),
            QString("[Desktop Entry]\nType=Application\nName=%1\nExec=%1 %2\n%3\n")
                .arg(name, placeholder, entry)
                .toUtf8());

    // Kept between calls, because each call writes the whole cache anew and must list the earlier
    // programs too.
    static QMap<QString, QString> handlers;
    const QString types = QRegularExpression("MimeType=(.*)").match(entry).captured(1);
    for (const QString& type : types.split(';', Qt::SkipEmptyParts))
        handlers[type] += name + ".desktop;";
    QString cache = "[MIME Cache]\n";
    for (const auto& [type, ids] : handlers.asKeyValueRange())
        cache += type + '=' + ids + '\n';
    PutFile(InSandbox("share/applications/mimeinfo.cache"), cache.toUtf8());

    qputenv("XDG_DATA_DIRS", InSandbox("share").toUtf8());
    qputenv("PATH", InSandbox("bin:").toUtf8() + qgetenv("PATH"));
}

QStringList NextRecordedStart()
{
    const QString record = InSandbox("start");
    if (!WaitUntil([&] { return QFile::exists(record); }))
        return {};
    // Each word ends with a NUL. The last one is cut off, or an empty word would follow.
    const QStringList words = QString::fromUtf8(ReadFile(record)->chopped(1)).split(QChar(0));
    QFile::remove(record);
    return words;
}
