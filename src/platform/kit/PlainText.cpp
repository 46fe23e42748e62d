#include "platform/kit/PlainText.h"

#include <QLabel>
#include <QLineEdit>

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
    std::ranges::replace_if(text, breaksLine, QChar(' '));
    text.removeIf(turnsText);
    return text;
}

bool ShowsNothing(const QString& text)
{
    // Letters, by their category, that fonts draw as blanks: fillers of Hangul and the blank Braille pattern.
    constexpr char32_t BlankLetters[] = {0x115F, 0x1160, 0x2800, 0x3164, 0xFFA0};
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
    constexpr qsizetype LongestTip = 1000;
    constexpr qsizetype LongestUnwrappedTip = 120;
    if (text.isEmpty())
        return {};
    return QString("<p style='white-space:%1'>%2</p>")
        .arg(text.size() > LongestUnwrappedTip ? "pre-wrap" : "pre", text.left(LongestTip).toHtmlEscaped());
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
    field->setCursorPosition(0);
    return field;
}
