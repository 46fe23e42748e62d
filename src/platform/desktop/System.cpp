/*
 * Asks the kernel and the user database about the machine and the user, ties a child to this
 * process, and turns the program's arguments into text.
 */
#include "platform/desktop/System.h"

#include "platform/desktop/Files.h"

#include <QDir>
#include <QProcess>

#include <csignal>
#include <pwd.h>
#include <sys/prctl.h>
#include <unistd.h>

MemoryStatus GetMemoryStatus()
{
    const QByteArray table = ReadFile("/proc/meminfo").value_or(QByteArray());
    // In "MemTotal:  2048 kB" atoll skips the blanks and stops at the unit: 2048 * 1024 = 2097152.
    // A missing row gives 0.
    const auto bytesOf = [&table](QByteArrayView label) -> qint64 {
        constexpr qint64 Kilobyte = 1024;
        const qsizetype row = table.indexOf(label);
        return row < 0 ? 0 : std::atoll(table.constData() + row + label.size()) * Kilobyte;
    };
    return {bytesOf("MemAvailable:"), bytesOf("MemTotal:")};
}

bool IsSuperuser()
{
    return ::geteuid() == 0;
}

QString GetUserName()
{
    const passwd* user = ::getpwuid(::geteuid());
    return user ? QString::fromLocal8Bit(user->pw_name) : QString();
}

void EndWithThisProcess(QProcess& process)
{
    // Runs in the child before its program does, so it must be set before `process` starts.
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

QStringList ArgumentsOf(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        const QByteArray bytes(argv[i]);
        const QString text = QString::fromUtf8(bytes);
        if (text.toUtf8() == bytes || ::access(bytes.constData(), F_OK) != 0) {
            arguments.append(text);
            continue;
        }
        const QByteArray path =
            bytes.startsWith('/') ? bytes : QFile::encodeName(QDir::currentPath()) + '/' + bytes;
        arguments.append(QString::fromLatin1("file://" + path.toPercentEncoding("/")));
    }
    return arguments;
}
