#include "platform/kit/PlainText.h"

#include <QLabel>
#include <QLineEdit>

QString SingleLine(QString text)
{
    const auto breaksLine = [](QChar character) {
        return character.category() == QChar::Other_Control || character == QChar::LineSeparator ||
               character == QChar::ParagraphSeparator;
    };
    std::ranges::replace_if(text, breaksLine, QChar(' '));
    return text;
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
