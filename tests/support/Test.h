// What every test file needs: registration, and waiting for a condition.
#pragma once

#include <QDir>
#include <QTest>

#include <functional>
#include <memory>

// Long enough for a loaded machine. A passing test never waits this long.
inline constexpr int PatienceMs = 20000;

#define WAIT_UNTIL(condition) QVERIFY2(WaitUntil([&] { return static_cast<bool>(condition); }), #condition)

#define WAIT_FOR_EQUAL(actual, expected)                                                                     \
    do {                                                                                                     \
        std::ignore = WaitUntil([&] { return (actual) == (expected); });                                     \
        QCOMPARE(actual, expected);                                                                          \
    } while (false)

// The class must have the name of its file.
#define REGISTER_TEST(Class)                                                                                 \
    [[maybe_unused]] static const bool g_registered =                                                        \
        RegisterTest(#Class, [] { return std::make_unique<Class>(); })

[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition);

bool RegisterTest(const char* name, std::function<std::unique_ptr<QObject>()> create);

// Empties the sandbox's home folder.
void ResetHome();

// The most memory that this process has held so far, so that a test can bound what one step adds.
double PeakMemoryMb();
// Of this process: the memory that it holds now, and the most that it has held since ResidentBytes() was
// last asked.
qint64 ResidentBytes();
qint64 PeakResidentBytes();

// Writes a file, with the folders above it, and returns its path.
QString PutFile(const QString& path, const QByteArray& content);
