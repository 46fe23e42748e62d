/*
 * Reads memory and CPU figures from /proc and getrusage, times stalls of the event loop, and
 * prints results as table rows. The two readings of a process tree share one recursive walk, which
 * is handed the function that measures a single process. A /proc file that cannot be read counts
 * as zero, so a process may end during the walk.
 */
#include "Measuring.h"

#include "platform/desktop/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>

#include <sys/resource.h>
#include <unistd.h>

namespace {

QByteArray ProcFile(qint64 process, const QString& name)
{
    return ReadFile(QString("/proc/%1/%2").arg(process).arg(name)).value_or(QByteArray());
}

// The kernel lists children under the thread that started them, so every thread of the process has
// to be asked.
double SumOverFamily(qint64 process, double (*measure)(qint64))
{
    double sum = measure(process);
    const QDir threads(QString("/proc/%1/task").arg(process));
    for (const QString& thread : threads.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // The list ends in a blank, and splitting gives an empty piece there, which must not be
        // taken for process 0.
        for (const QByteArray& child : ProcFile(process, "task/" + thread + "/children").split(' '))
            sum += child.isEmpty() ? 0 : SumOverFamily(child.toLongLong(), measure);
    }
    return sum;
}

} // namespace

double MemoryMb(qint64 process)
{
    return SumOverFamily(process, [](qint64 each) {
        const QByteArrayList words = ProcFile(each, "smaps_rollup").simplified().split(' ');
        // Pss shares each common page out among its users, so the sum counts none twice. Without
        // the label, indexOf gives -1 and word 0 is read, which is 0 for an empty file.
        return words.value(words.indexOf("Pss:") + 1).toDouble() / 1024;
    });
}

double CpuSeconds(qint64 process)
{
    return SumOverFamily(process, [](qint64 each) {
        constexpr int UserTicks = 12; // counted from the end of the process's name
        const QByteArray stat = ProcFile(each, "stat");
        // The name may itself hold blanks and brackets, so counting starts at the last bracket,
        // which becomes field 0.
        const QByteArrayList fields = stat.mid(stat.lastIndexOf(')')).split(' ');
        return (fields.value(UserTicks).toDouble() + fields.value(UserTicks + 1).toDouble()) /
               static_cast<double>(::sysconf(_SC_CLK_TCK));
    });
}

double OwnCpuSeconds()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double Median(QList<double> values)
{
    std::ranges::sort(values);
    // Of 4 sorted values this averages numbers 2 and 1, of 3 it takes number 1 twice. The list
    // must not be empty.
    return (values[values.size() / 2] + values[(values.size() - 1) / 2]) / 2;
}

double Milliseconds(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

void LetRun(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Report(const QString& work, const QString& figures, double result, double limit, const QString& unit)
{
    std::printf("| %-44s | %-32s | %7.2f %-2s | %6.2f | %-6s |\n", qPrintable(work), qPrintable(figures),
                result, qPrintable(unit), limit, result <= limit ? "met" : "missed");
    std::fflush(stdout);
}

CStallWatch::CStallWatch()
{
    m_tick.callOnTimeout([this] {
        // Must come before the restart, which would wipe out the wait that has just ended.
        m_longestMs = LongestMs();
        m_sinceTick.restart();
    });
    m_tick.start(1);
    m_sinceTick.start();
}
