/*
 * Reads and writes a document's cookie text through two named calls into the page, turning the
 * variant answers into optionals.
 */
#include "platform/engine/PageCookie.h"

void ReadPageCookie(const CDocument& document, QObject* context,
                    std::function<void(const std::optional<PageCookie>&)> done)
{
    document.Run("read-cookie", {}, context, [done = std::move(done)](const QVariant& result) {
        const QStringList fields = result.toStringList();
        // Only an answer of exactly two strings counts, the origin first.
        done(fields.size() == 2 ? std::optional(PageCookie{fields[0], fields[1]}) : std::nullopt);
    });
}

void WritePageCookie(const CDocument& document, const PageCookie& cookie, QObject* context,
                     std::function<void(const std::optional<QStringList>&)> done)
{
    document.Run("write-cookie", {cookie.origin, cookie.text}, context,
                 [done = std::move(done)](const QVariant& refused) {
                     // The type is checked because toStringList() makes an empty list of an
                     // invalid answer too, which would read as every pair taken.
                     if (refused.typeId() == QMetaType::QVariantList)
                         done(refused.toStringList());
                     else
                         done(std::nullopt);
                 });
}
