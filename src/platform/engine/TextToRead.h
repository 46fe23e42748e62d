// What of a page is read aloud.
#pragma once

#include "platform/engine/Document.h"

// The selection, or else the whole text. Without a document the callback does not come.
void GetTextToRead(const CDocument& document, QObject* context, std::function<void(const QString&)> done);
