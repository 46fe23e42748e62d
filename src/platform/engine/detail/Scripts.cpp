/*
 * Wraps script resources into source text that calls them, and picks the watchers' reports out of
 * the console messages. Watcher() gives the reporter script a token made once per process;
 * ReadReport() accepts only a message that starts with it, and parses the rest as JSON.
 */
#include "platform/engine/detail/Scripts.h"

#include "platform/desktop/Files.h"

#include <QJsonDocument>
#include <QUuid>

namespace {

// Pages write to the console too, but cannot know this.
const QString& Token()
{
    static const QString token = QUuid::createUuid().toString(QUuid::Id128);
    return token;
}

QString SourceOf(const QString& name)
{
    return QString::fromUtf8(ReadFile(":/scripts/" + name + ".js").value_or(QByteArray()));
}

} // namespace

QString Scripts::Call(const QString& name, const QJsonArray& arguments)
{
    // The array is spread, so each element becomes one argument: ["a", 1] gives
    // (source)(...["a",1]).
    return "(" + SourceOf(name) + ")(..." + QJsonDocument(arguments).toJson(QJsonDocument::Compact) + ")";
}

QWebEngineScript Scripts::InEveryFrame(const QString& name, const QJsonArray& arguments)
{
    QWebEngineScript script;
    script.setName(name);
    script.setSourceCode(Call(name, arguments));
    script.setWorldId(World);
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setRunsOnSubFrames(true);
    return script;
}

QWebEngineScript Scripts::Watcher(const QString& name)
{
    QWebEngineScript script = InEveryFrame(name);
    // The reporter's call stands inside the argument list, so the page evaluates it first and the
    // watcher receives its result.
    script.setSourceCode("(" + SourceOf(name) + ")(" + Call("reporter", {Token()}) + ")");
    return script;
}

std::optional<QJsonObject> Scripts::ReadReport(const QString& message)
{
    if (!message.startsWith(Token()))
        return std::nullopt;
    // Text after the token that is not a JSON object gives an empty object, not nullopt.
    return QJsonDocument::fromJson(QStringView(message).sliced(Token().size()).toUtf8()).object();
}
