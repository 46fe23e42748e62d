/*
 * Sends marking and stepping through words to one page script, whose first argument names the
 * command, and the general search to the web engine. It keeps no state of its own between calls.
 */
#include "platform/engine/PageText.h"

#include "platform/engine/BrowserControl.h"
#include "platform/engine/detail/EnginePage.h"

#include <QWebEngineFindTextResult>

namespace {

constexpr auto Script = "page-text";

} // namespace

void PageText::Highlight(const CDocument& document, const QStringList& words, const QString& backgroundColor,
                         const QString& name)
{
    QStringList marked = words;
    // Qt compares null and empty strings as equal, so this drops both: {"", "a"} leaves {"a"}.
    marked.removeAll(QString());
    document.Run(Script, {"mark", QJsonArray::fromStringList(marked), backgroundColor, name});
}

void PageText::RemoveHighlight(const CDocument& document)
{
    // There is no command for removal: marking no words replaces the earlier marks with none.
    Highlight(document, {}, {}, {});
}

void PageText::FindNextWord(const CDocument& document, const QString& word)
{
    if (!word.isEmpty())
        document.Run(Script, {"findNext", word});
}

void PageText::Find(const CDocument& document, const QString& text, FindOptions options, QObject* context,
                    std::function<void(int, int)> done)
{
    if (!document.IsOpen())
        return;
    const auto flags = QWebEnginePage::FindFlags()
                           .setFlag(QWebEnginePage::FindCaseSensitively, options.matchCase)
                           .setFlag(QWebEnginePage::FindBackward, options.backward);
    // The deferred callback takes a single QVariant, so two numbers travel as a list: the active
    // match first, the count last.
    const auto deliver = document.Deferred(context, [done = std::move(done)](const QVariant& numbers) {
        done(numbers.toList().first().toInt(), numbers.toList().last().toInt());
    });
    document.Control()->EnginePage().findText(text, flags, [deliver](const QWebEngineFindTextResult& result) {
        deliver(QVariantList{result.activeMatch(), result.numberOfMatches()});
    });
}
