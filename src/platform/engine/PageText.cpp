#include "platform/engine/PageText.h"

#include <QJsonObject>

namespace {

constexpr auto Script = "page-text";

} // namespace

void PageText::Highlight(const CDocument& document, const QString& word, const QString& textColor,
                         const QString& backgroundColor, const QString& name)
{
    if (!word.isEmpty())
        document.Run(Script, {"highlight", word, textColor, backgroundColor, name});
}

void PageText::RemoveHighlight(const CDocument& document, const QString& name)
{
    document.Run(Script, {"removeHighlight", name});
}

void PageText::FindNext(const CDocument& document, const QString& text, FindOptions options, QObject* context,
                        std::function<void(bool)> done)
{
    if (text.isEmpty())
        return;
    const QJsonObject flags{
        {"wholeWords", options.wholeWords}, {"matchCase", options.matchCase}, {"backward", options.backward}};
    document.Run(Script, {"findNext", text, flags}, context,
                 [done = std::move(done)](const QVariant& found) { done(found.toBool()); });
}
