/*
 * Cleans texts into file names, cuts them to a length in bytes, and finds paths not yet taken by
 * adding a number in brackets. The single search and the one for many entries share FirstFreePath,
 * and differ in where the number starts.
 */
#include "common/FileNames.h"

#include "platform/desktop/Files.h"

#include "platform/kit/PlainText.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

// File systems allow 255 bytes.
constexpr qsizetype LongestNameBytes = 200;

} // namespace

QString MakeFileNameFromTitle(QString title)
{
    static const QRegularExpression forbiddenRun(R"([:><?|"*/\\_]+)");
    static const QRegularExpression hidingDots(R"(^\.+)");

    // A round trip through UTF-8 mends broken surrogates, on which the expressions would not match at all.
    title = SingleLine(QString::fromUtf8(title.toUtf8())).remove("http://").trimmed();
    // Dots go first, since the underscore put in their place then merges with a forbidden run
    // after it: "./a" becomes "_/a" and then "_a".
    title.replace(hidingDots, "_").replace(forbiddenRun, "_");
    return title.isEmpty() ? "Untitled" : CutToBytes(title, LongestNameBytes);
}

QString MakeUsableFileName(QString name)
{
    constexpr qsizetype LongestKeptBytes = 240;
    name = SingleLine(QString::fromUtf8(name.toUtf8())).replace('/', '_').trimmed();
    // "." and ".." stand for folders. The second trim is for a cut that ends on a blank.
    return name.isEmpty() || name == "." || name == ".." ? "Untitled"
                                                         : CutToBytes(name, LongestKeptBytes).trimmed();
}

namespace {

// Number 0 is the base alone. `number` ends as the one taken.
QString FirstFreePath(const QString& folder, const QString& base, const QString& extension, int& number)
{
    const auto path = [&] {
        return folder + '/' + base + (number > 0 ? '[' + QString::number(number) + ']' : QString()) +
               extension;
    };
    QString free = path();
    while (Exists(free)) {
        ++number;
        free = path();
    }
    return free;
}

} // namespace

QString FreeFilePath(const QString& folder, const QString& base, const QString& extension)
{
    int number = 0;
    return FirstFreePath(folder, base, extension, number);
}

CFreeFilePaths::CFreeFilePaths(QString folder, QString extension)
    : m_folder(std::move(folder)), m_extension(std::move(extension))
{}

QString CFreeFilePaths::Take(const QString& base)
{
    // A new base starts at 0. The reference lets the search move the stored number on: if "a.txt"
    // exists, "a[1].txt" is returned and 2 is kept.
    int& number = m_nextNumber[base];
    QString path = FirstFreePath(m_folder, base, m_extension, number);
    // Steps past the path just given, which the caller may not have created yet.
    ++number;
    return path;
}
