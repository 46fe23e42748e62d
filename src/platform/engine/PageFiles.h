// A page as the content of a file.
#pragma once

#include "platform/engine/Document.h"

#include <optional>

namespace PageFiles {

using Reader = std::function<void(const std::optional<QByteArray>& content)>;

// The bytes as the server sent them, from the cache where that has them.
void ReadSource(const CDocument& document, QObject* context, Reader done);

// The page as it is now, with its pictures and style sheets, as MHTML.
void ReadArchive(const CDocument& document, QObject* context, Reader done);

// The page as it is now, with its pictures and style sheets in a folder beside it. The old file and
// folder stay until the new ones are whole. `failure` is empty when the page was saved.
void SaveComplete(const CDocument& document, const QString& path, QObject* context,
                  std::function<void(const QString& failure)> done);

// Offers the page's address as a download, which is the way to save what is not text.
void Download(const CDocument& document);

} // namespace PageFiles
