/*
 * Asks a document about itself and joins the answer with what its control knows: the address and
 * the shown title come from the control, the rest from the page.
 */
#include "platform/engine/PageFacts.h"

#include "platform/engine/BrowserControl.h"

namespace {

// The document of an archive has the type of the page inside it.
bool IsArchive(const QUrl& url)
{
    // toLocalFile() is empty for an address that is no local file, so a web address ending in .mht
    // keeps its reported type.
    const QString extension = QFileInfo(url.toLocalFile()).suffix().toLower();
    return extension == "mht" || extension == "mhtml";
}

} // namespace

bool PageFacts::IsText() const
{
    static const QStringList types{"text/html", "text/plain", "text/xml", "text/css",
                                   "application/xhtml+xml"};
    // The ending takes in both text/javascript and application/javascript. The comparison is
    // exact, so a type in capitals does not match.
    return types.contains(contentType) || contentType.endsWith("/javascript");
}

void ReadPageFacts(const CDocument& document, QObject* context,
                   std::function<void(const std::optional<PageFacts>&)> done)
{
    document.Run("read-facts", {}, context, [document, done = std::move(done)](const QVariant& result) {
        const QVariantMap facts = result.toMap();
        if (facts.isEmpty())
            return done(std::nullopt);
        // Read when the answer arrives, not when the question was asked.
        const QString address = document.Control()->GetLocationURL();
        const QString type = IsArchive(QUrl(address)) ? "multipart/related" : facts["contentType"].toString();
        done(PageFacts{address, document.Control()->GetLocationName(), facts["title"].toString(), type,
                       facts["characterSet"].toString(), facts["lastModified"].toString(),
                       facts["size"].toLongLong()});
    });
}

void ReadBodyText(const CDocument& document, QObject* context,
                  std::function<void(const std::optional<QString>&)> done)
{
    document.Run("read-body-text", {}, context, [done = std::move(done)](const QVariant& text) {
        // An empty body is still an answer and gives an empty string.
        done(text.isValid() ? std::optional(text.toString()) : std::nullopt);
    });
}
