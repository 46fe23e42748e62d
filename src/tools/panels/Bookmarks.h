// The bookmarks file: the HTML format in which browsers exchange their favourites.
#pragma once

#include <QString>

#include <optional>
#include <vector>

struct Bookmark
{
    QString name;
    std::optional<QString> address; // a folder has none
    std::vector<Bookmark> children;

    bool operator==(const Bookmark&) const = default;
};

using Bookmarks = std::vector<Bookmark>;

inline constexpr size_t DeepestBookmarkNesting = 64;

// Nothing when the content is not a bookmarks file or is nested too deeply. Lists that are still open
// at the end of the content end there.
std::optional<Bookmarks> ParseBookmarks(const QByteArray& content);
QByteArray FormatBookmarks(const Bookmarks& bookmarks);
