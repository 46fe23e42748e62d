// Finding and marking words in a page's text.
#pragma once

#include "platform/engine/Document.h"

// Requests to one page take effect in the order in which they are made; a marking replaces the one before.
namespace PageText {

// Marks every occurrence of the words, in place of the marks made before, and leaves the page's nodes as
// they are: the marks are drawn over the text, in a layer with the id `name`. A marking that still runs
// ends at once. The colour is six hexadecimal digits; the text keeps its own colour.
void Highlight(const CDocument& document, const QStringList& words, const QString& backgroundColor,
               const QString& name);
void RemoveHighlight(const CDocument& document);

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
