/*
 * Makes outside texts fit to show and puts them into tips, labels and fields that display them
 * literally. PlainToolTip() shortens with ShortForTip() first and escapes afterwards, so that no
 * escaped character is cut in half.
 */
#include "platform/kit/PlainText.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolTip>

QString SingleLine(QString text)
{
    const auto breaksLine = [](QChar character) {
        return character.category() == QChar::Other_Control || character == QChar::LineSeparator ||
               character == QChar::ParagraphSeparator;
    };
    // Embeddings, overrides and isolates reach past the text into the words around it.
    const auto turnsText = [](QChar character) {
        const char16_t code = character.unicode();
        return (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
    };
    // Each character is replaced by one blank, so a line end of "\r\n" becomes two.
    std::ranges::replace_if(text, breaksLine, QChar(' '));
    text.removeIf(turnsText);
    return text;
}

QString ShortForTip(const QString& text)
{
    // A tip wraps its text into a box of about this width, and is given this many of its lines.
    constexpr int TipWidth = 300;
    constexpr int TipLines = 3;
    constexpr qsizetype LongestMeasuredTip = 2000;
    const QFontMetrics metrics(QToolTip::font());
    // Limits the work of measuring, however long the text is.
    const QString head = text.left(LongestMeasuredTip);
    const QString shortened = metrics.elidedText(head, Qt::ElideRight, TipWidth * TipLines);
    // If the first 2000 characters fit into the 300 * 3 = 900 pixels, elidedText() adds no mark,
    // although the rest of the text is missing. It is added here.
    return shortened.size() < text.size() && !shortened.endsWith(QChar(0x2026)) ? shortened + QChar(0x2026)
                                                                                : shortened;
}

bool ShowsNothing(const QString& text)
{
    // Letters, by their category, that fonts draw as blanks: fillers of Hangul and the blank Braille pattern.
    constexpr char32_t BlankLetters[] = {0x115F, 0x1160, 0x2800, 0x3164, 0xFFA0};
    // Whole code points are judged, not halves of surrogate pairs. For an empty text all_of() is
    // true, so it shows nothing as well.
    const QList<uint> codes = text.toUcs4();
    return std::ranges::all_of(codes, [&BlankLetters](uint code) {
        switch (QChar::category(code)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Other_NotAssigned:
        case QChar::Separator_Space:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
        case QChar::Mark_NonSpacing:
        case QChar::Mark_Enclosing:
            return true;
        default:
            return std::ranges::find(BlankLetters, code) != std::end(BlankLetters);
        }
    });
}

QString PlainToolTip(const QString& text)
{
    constexpr qsizetype LongestUnwrappedTip = 120;
    // An empty string means no tip at all, which a paragraph around nothing would not.
    if (text.isEmpty())
        return {};
    const QString shortened = ShortForTip(text);
    // Both styles keep blanks as they are, but only "pre-wrap" breaks long lines. Both values go
    // into one arg() call, so a "%1" in the text is not filled in.
    return QString("<p style='white-space:%1'>%2</p>")
        .arg(shortened.size() > LongestUnwrappedTip ? "pre-wrap" : "pre", shortened.toHtmlEscaped());
}

QLabel* NewPlainLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setText(text);
    return label;
}

QLineEdit* NewReadOnlyField(const QString& text)
{
    auto* field = new QLineEdit(text);
    field->setReadOnly(true);
    // The cursor would otherwise stand at the end and scroll a long text there.
    field->setCursorPosition(0);
    return field;
}
