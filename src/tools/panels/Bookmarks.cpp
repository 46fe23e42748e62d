/*
 * Turns a bookmarks file into a tree of folders and links, and such a tree back into a file.
 * Reading decodes the bytes once, then takes one tag after another off the front of the text,
 * while a stack of open lists tells where the next entry goes. Writing recurses through the tree
 * and escapes the names and addresses that reading decodes. The views in a tag point into the
 * decoded text, which must outlive them.
 */
#include "tools/panels/Bookmarks.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextDocumentFragment>

namespace {

struct Tag
{
    QString name; // in lower case, with the slash of an end tag
    QStringView attributes;
    QStringView textAfter;
};

// Takes the next tag, and the text up to the one after it, off the front of `rest`.
std::optional<Tag> TakeTag(QStringView& rest)
{
    const auto skipTo = [&rest](QStringView mark) {
        const qsizetype index = rest.indexOf(mark);
        const QStringView skipped = index < 0 ? rest : rest.first(index);
        rest = rest.sliced(skipped.size());
        return skipped;
    };
    // Comments are passed over whole, so a tag inside one does not count. One that is never closed
    // takes up the rest of the text, and the parsing ends there.
    for (skipTo(u"<"); rest.startsWith(u"<!--"); skipTo(u"<"))
        skipTo(u"-->");

    qsizetype end = 1;
    for (; end < rest.size() && rest[end] != '>'; ++end) {
        // A quoted value is jumped over, since it may hold the closing character: with href="x>y">
        // the tag ends at the second one. Only a quote right after the equals sign opens a value;
        // if it is never closed, there is no further tag.
        const bool opensValue = rest[end - 1] == '=' && (rest[end] == '"' || rest[end] == '\'');
        if (opensValue && (end = rest.indexOf(rest[end], end + 1)) < 0)
            return std::nullopt;
    }
    if (end >= rest.size())
        return std::nullopt;

    const QStringView inside = rest.sliced(1, end - 1);
    const qsizetype nameLength =
        std::ranges::find_if(inside, [](QChar character) { return character.isSpace(); }) - inside.begin();
    rest = rest.sliced(end + 1);
    return Tag{inside.first(nameLength).toString().toLower(), inside.sliced(nameLength), skipTo(u"<")};
}

// Only whole entities count, since addresses come with bare ampersands as well. Each kind is decoded once:
// a title of 200,000 references took seconds, one HTML document apiece.
QString DecodeEntities(QStringView encoded)
{
    static const QRegularExpression entity("&#?[0-9A-Za-z]{1,10};");
    constexpr qsizetype MostKnown = 4096;
    // Kept between calls, one per thread, so it needs no lock.
    thread_local QHash<QString, QString> known;
    if (known.size() > MostKnown)
        known.clear();
    const QString text = encoded.toString();
    QString decoded;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : entity.globalMatch(text)) {
        decoded += QStringView(text).sliced(done, match.capturedStart() - done);
        done = match.capturedEnd();
        const QString reference = match.captured();
        // Matches do not overlap, so &amp;lt; gives &lt; and is not decoded a second time.
        if (reference == u"&amp;") {
            decoded += '&';
            continue;
        }
        // The pre element keeps white space from being folded away, and toRawText() leaves a
        // non-breaking space as it is.
        auto meaning = known.find(reference);
        if (meaning == known.end())
            meaning =
                known.insert(reference, QTextDocumentFragment::fromHtml("<pre>" + reference).toRawText());
        decoded += *meaning;
    }
    return decoded + text.sliced(done);
}

std::optional<QString> AddressOf(const Tag& link)
{
    // The branch reset puts the address in group 1, whichever quotes it has. The white space in
    // front keeps out names such as data-href.
    static const QRegularExpression href(R"re(\shref=(?|"([^"]*)"|'([^']*)'|(\S+)))re",
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = href.match(link.attributes.toString());
    return match.hasMatch() ? std::optional(DecodeEntities(match.capturedView(1))) : std::nullopt;
}

QString Decode(const QByteArray& content)
{
    // The decoder goes by a byte order mark or the declared charset. A charset that Qt does not
    // know makes it invalid, and the bytes are then read as UTF-8.
    QStringDecoder decoder = QStringDecoder::decoderForHtml(content);
    return decoder.isValid() ? decoder(content) : QString::fromUtf8(content);
}

void FormatList(const Bookmarks& bookmarks, const QString& indent, QString& html)
{
    const QString inner = indent + "    ";
    html += indent + "<DL><p>\n";
    for (const Bookmark& bookmark : bookmarks) {
        const QString name = bookmark.name.toHtmlEscaped();
        if (bookmark.address) {
            html += inner + "<DT><A HREF=\"" + bookmark.address->toHtmlEscaped() + "\">" + name + "</A>\n";
        } else {
            // The list comes right after its heading, because ParseBookmarks() gives a list to the
            // heading before it. An empty folder gets an empty list.
            html += inner + "<DT><H3>" + name + "</H3>\n";
            FormatList(bookmark.children, inner, html);
        }
    }
    html += indent + "</DL><p>\n";
}

} // namespace

std::optional<Bookmarks> ParseBookmarks(const QByteArray& content)
{
    const QString html = Decode(content);
    QStringView rest = html;

    // Only the innermost open list grows, so the pointers to those around it stay valid.
    Bookmarks top;
    std::vector<Bookmarks*> open;
    bool sawList = false;
    bool afterHeading = false;
    while (const std::optional<Tag> tag = TakeTag(rest)) {
        if (tag->name == "dl") {
            // The outermost list does not count as nesting: 65 lists may be open at once, and a
            // 66th fails the whole file.
            if (open.size() > DeepestBookmarkNesting)
                return std::nullopt;
            Bookmarks* list = open.empty() ? &top : open.back();
            // After a heading, the last entry of the list is that folder, and the new list fills
            // it. Any other inner list goes on filling the one around it, so its entries are kept.
            open.push_back(std::exchange(afterHeading, false) ? &list->back().children : list);
            sawList = true;
        } else if (open.empty()) {
            continue;
        } else if (tag->name == "/dl") {
            open.pop_back();
            afterHeading = false;
        } else if (tag->name == "h3") {
            open.back()->push_back({DecodeEntities(tag->textAfter.trimmed())});
            afterHeading = true;
        } else if (const auto address = tag->name == "a" ? AddressOf(*tag) : std::nullopt) {
            open.back()->push_back({DecodeEntities(tag->textAfter.trimmed()), address});
            afterHeading = false;
        }
    }
    // Other browsers often leave the last lists open, so they end where the file ends.
    if (!sawList)
        return std::nullopt;
    return top;
}

QByteArray FormatBookmarks(const Bookmarks& bookmarks)
{
    QString html = "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n"
                   "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">\n"
                   "<TITLE>Bookmarks</TITLE>\n"
                   "<H1>Bookmarks</H1>\n";
    FormatList(bookmarks, {}, html);
    return html.toUtf8();
}
