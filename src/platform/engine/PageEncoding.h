// Reading a page in another character set than the one that it claims.
#pragma once

#include "platform/engine/Document.h"

inline constexpr auto DetectedCharset = "_autodetect";

// Does nothing for a document that is not text.
void ReloadInCharset(const CDocument& document, const QByteArray& charset);
