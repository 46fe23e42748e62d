/*
 * Turns the variant map that answers "read-contents" into a PageContents and hands that to the
 * callback.
 */
#include "platform/engine/PageContents.h"

namespace {

PageContents ContentsOf(const QVariantMap& report)
{
    // Each group is a map inside the report; a missing one reads as a count of 0 and no lines.
    const auto collection = [&report](const char* name) {
        const QVariantMap fields = report[name].toMap();
        return PageContents::Collection{fields["count"].toInt(), fields["lines"].toStringList()};
    };
    return {
        .size = report["size"].toLongLong(),
        .lastModified = report["lastModified"].toString(),
        .cookie = report["cookie"].toString(),
        .links = collection("links"),
        .forms = collection("forms"),
        .objects = collection("objects"),
        .scripts = collection("scripts"),
        .embeds = collection("embeds"),
        .images = collection("images"),
    };
}

} // namespace

void ReadPageContents(const CDocument& document, QObject* context,
                      std::function<void(const std::optional<PageContents>&)> done)
{
    document.Run("read-contents", {}, context, [done = std::move(done)](const QVariant& result) {
        // Only an invalid answer gives nothing. A valid but empty map still gives a PageContents,
        // of zeros and empty texts.
        done(result.isValid() ? std::optional(ContentsOf(result.toMap())) : std::nullopt);
    });
}
