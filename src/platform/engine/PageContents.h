// What a document is made of, as the page analysis lists it.
#pragma once

#include "platform/engine/Document.h"

#include <optional>

struct PageContents
{
    struct Collection
    {
        int count = 0;     // of the elements, some of which have no line
        QStringList lines; // one for each element
    };

    qint64 size = 0;
    QString lastModified;
    QString cookie;
    Collection links;
    Collection forms;
    Collection objects;
    Collection scripts;
    Collection embeds;
    Collection images;
};

// The callback gets nothing when the page has no document.
void ReadPageContents(const CDocument& document, QObject* context,
                      std::function<void(const std::optional<PageContents>&)> done);
