#include "platform/engine/PageFacts.h"

#include "platform/engine/BrowserControl.h"

bool PageFacts::IsText() const
{
    return contentType.startsWith("text/") || contentType.endsWith("xml") || contentType.endsWith("json") ||
           contentType.endsWith("javascript") || contentType == "multipart/related";
}

void ReadPageFacts(const CDocument& document, QObject* context,
                   std::function<void(const std::optional<PageFacts>&)> done)
{
    document.Run("read-facts", {}, context, [document, done = std::move(done)](const QVariant& result) {
        const QVariantMap facts = result.toMap();
        if (facts.isEmpty())
            return done(std::nullopt);
        done(PageFacts{document.Control()->GetLocationURL(), document.Control()->GetLocationName(),
                       facts["contentType"].toString(), facts["characterSet"].toString(),
                       facts["lastModified"].toString(), facts["size"].toLongLong()});
    });
}

void ReadBodyText(const CDocument& document, QObject* context,
                  std::function<void(const std::optional<QString>&)> done)
{
    document.Run("read-body-text", {}, context, [done = std::move(done)](const QVariant& text) {
        done(text.isValid() ? std::optional(text.toString()) : std::nullopt);
    });
}
