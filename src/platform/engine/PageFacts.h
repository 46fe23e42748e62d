// What a document says about itself.
#pragma once

#include "platform/engine/Document.h"

#include <optional>

struct PageFacts
{
    QString address;
    QString title;    // as the engine shows it, which is the address when the document has no title
    QString ownTitle; // the document's, which may be empty
    QString contentType;
    QString characterSet;
    QString lastModified;
    qint64 size = 0; // 0 when it is not known

    // Whether the engine saves it as a page. Pictures, films and data it only downloads.
    bool IsText() const;
};

// Each callback gets nothing when the page has no document.
void ReadPageFacts(const CDocument& document, QObject* context,
                   std::function<void(const std::optional<PageFacts>&)> done);
void ReadBodyText(const CDocument& document, QObject* context,
                  std::function<void(const std::optional<QString>&)> done);
