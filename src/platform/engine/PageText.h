// Finding and marking words in a page's text.
#pragma once

#include "platform/engine/Document.h"

// Requests to one page take effect in the order in which they are made.
namespace PageText {

// Wraps every occurrence in an element with the id `name`. Colours are six hexadecimal digits.
void Highlight(const CDocument& document, const QString& word, const QString& textColor,
               const QString& backgroundColor, const QString& name);
void RemoveHighlight(const CDocument& document, const QString& name);

// Selects and shows the whole word's occurrence after the one found last, wrapping round once.
void FindNextWord(const CDocument& document, const QString& word);

struct FindOptions
{
    bool matchCase = false;
    bool backward = false;
};

// The engine's own search, which looks into frames too. An empty text ends it.
void Find(const CDocument& document, const QString& text, FindOptions options = {},
          QObject* context = nullptr, std::function<void(int match, int count)> done = {});

} // namespace PageText
