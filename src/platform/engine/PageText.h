// Finding and marking words in a page's text.
#pragma once

#include "platform/engine/Document.h"

struct FindOptions
{
    bool wholeWords = false;
    bool matchCase = false;
    bool backward = false;
};

// Requests to one page take effect in the order in which they are made.
namespace PageText {

// Wraps every occurrence in an element with the id `name`. Colours are six hexadecimal digits.
void Highlight(const CDocument& document, const QString& word, const QString& textColor,
               const QString& backgroundColor, const QString& name);
void RemoveHighlight(const CDocument& document, const QString& name);

// Selects and shows the occurrence after the one found last, wrapping round once.
void FindNext(const CDocument& document, const QString& text, FindOptions options, QObject* context = nullptr,
              std::function<void(bool found)> done = {});

} // namespace PageText
