/*
 * Keeps the user's tools as a JSON array in one profile setting and starts them. Load falls back
 * to Defaults when the stored text is no array, and both Load and Save cut the list at MostTools.
 * Start has two ways: desktop entries go through StartProgram with URLs as targets, executables
 * through Programs::Run with plain arguments and a folder.
 */
#include "platform/kit/UserTools.h"

#include "platform/desktop/Profile.h"
#include "platform/kit/StartProgram.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace {

constexpr StringSetting StoredTools{"UISettings", "tools"};
// The list is read at every opening of its menu. Its few tools take a few kilobytes, and a text that is
// far longer was not written here.
constexpr qsizetype LongestStoredText = 1 << 20;

// Categories are tried in the order given, so a "2DGraphics" program is taken only if
// "RasterGraphics" has none. The result is empty when no category has a program.
QString FirstIn(const QStringList& categories)
{
    for (const QString& category : categories) {
        if (const QList<Program> programs = Programs::InCategory(category); !programs.isEmpty())
            return programs.first().id;
    }
    return {};
}

} // namespace

// A user who has removed every tool has none, which only a stored empty list can tell from a new user.
QList<UserTool> UserTools::Load()
{
    const QString text = Profile::Read(StoredTools);
    // A text over the limit is not parsed. The null document that stands in for it is no array, so
    // it leads to the defaults like a damaged text.
    const QJsonDocument stored =
        text.size() <= LongestStoredText ? QJsonDocument::fromJson(text.toUtf8()) : QJsonDocument();
    if (!stored.isArray())
        return Defaults();
    QList<UserTool> tools;
    for (const QJsonValue row : stored.array()) {
        // A missing key or a value that is no string reads as an empty string, so an odd row still
        // becomes a tool.
        tools.append({row["name"].toString(), row["command"].toString(), row["arguments"].toString(),
                      row["folder"].toString()});
    }
    return tools.mid(0, MostTools);
}

void UserTools::Save(const QList<UserTool>& tools)
{
    QJsonArray rows;
    for (const UserTool& tool : tools.mid(0, MostTools)) {
        rows.append(QJsonObject{{"name", tool.name},
                                {"command", tool.command},
                                {"arguments", tool.arguments},
                                {"folder", tool.folder}});
    }
    Profile::Write(StoredTools, QJsonDocument(rows).toJson(QJsonDocument::Compact));
}

QList<UserTool> UserTools::Defaults()
{
    return {
        {tr("Notepad"), Programs::TextEditor().value_or(Program()).id},
        {tr("Paint"), FirstIn({"RasterGraphics", "2DGraphics", "Graphics"})},
        {tr("Explorer"), FirstIn({"FileManager"})},
        {tr("Synchronise"), FirstIn({"FileTransfer"})},
        {tr("Calculator"), FirstIn({"Calculator"})},
        {tr("CD Player"), FirstIn({"Player"})},
    };
}

void UserTools::Start(const UserTool& tool, QWidget* parent)
{
    const QStringList arguments = QProcess::splitCommand(tool.arguments);
    if (tool.command.isEmpty() || tool.command.endsWith(".desktop")) {
        QList<QUrl> targets;
        // An argument that names an existing file in the tool's folder becomes a file URL; others
        // may be read as web addresses.
        for (const QString& argument : arguments)
            targets.append(QUrl::fromUserInput(argument, tool.folder));
        StartProgram(parent, Programs::WithId(tool.command), targets,
                     tr("No program for \"%1\" is installed.").arg(tool.name));
    } else if (QString error; !Programs::Run(tool.command, arguments, tool.folder, &error)) {
        ReportStartFailure(parent, tool.command, error);
    }
}
