/*
 * Turns the text of a clicked element into a tab caption by its width in letters: a placeholder
 * below 3, the text with dots from 3 to 9, the text alone from 10.
 */
#include "shell/pages/PopupRules.h"

#include "platform/kit/PlainText.h"

#include <QCoreApplication>

namespace {

constexpr qsizetype ShortestCaption = 3;
constexpr qsizetype ShortestCaptionWithoutDots = 10;

// A Chinese character says as much as two letters, and is as wide.
qsizetype WidthInLetters(const QString& text)
{
    return text.size() + std::ranges::count_if(text, [](QChar character) { return character.row() != 0; });
}

} // namespace

QString PopupCaption(const QString& elementText)
{
    const QString caption = SingleLine(elementText.trimmed());
    const qsizetype width = WidthInLetters(caption);
    // Two Chinese characters measure 4 and are kept with dots, while "OK" measures 2 and gives way
    // to the placeholder.
    if (width < ShortestCaption)
        return QCoreApplication::translate("CWebBrowser2", "Loading...");
    return width < ShortestCaptionWithoutDots ? caption + "..." : caption;
}
