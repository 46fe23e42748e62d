#include "platform/engine/PageEncoding.h"

#include "platform/desktop/Files.h"
#include "platform/engine/BrowserControl.h"
#include "platform/engine/PageFacts.h"
#include "platform/engine/PageFiles.h"
#include "platform/engine/detail/EnginePage.h"

#include <QStringDecoder>

namespace {

// The engine turns given content into an address, of which it takes 2 MB.
constexpr qsizetype LongestEncodedContent = 2'000'000;

bool EngineLacks(const QByteArray& charset)
{
    return charset == "utf-7" || charset == "iso-2022-kr" || charset == "iso-2022-cn";
}

// The engine lets a page's own label beat any default, but not the type that its content is given with.
void Show(const CDocument& document, const QByteArray& source, const QString& type, QByteArray charset)
{
    QByteArray content = source;
    if (charset == DetectedCharset)
        charset = source.isValidUtf8() && !source.contains('\x1b') ? "utf-8" : DetectCharset(source, true);
    if (EngineLacks(charset))
        content = QString(QStringDecoder(std::exchange(charset, "utf-8").constData())(source)).toUtf8();

    if (content.toPercentEncoding().size() <= LongestEncodedContent)
        document.Control()->EnginePage().ShowDecoded(source, content, type + ";charset=" + charset);
    else
        document.Run("rewrite", {QString(content.toBase64()), QString(charset)});
}

} // namespace

void ReloadInCharset(const CDocument& document, const QByteArray& charset)
{
    QObject* context = document.Control();
    ReadPageFacts(document, context, [=](const std::optional<PageFacts>& facts) {
        if (!facts || !facts->IsText() || facts->address == BlankAddress)
            return;
        PageFiles::ReadSource(document, context, [=](const std::optional<QByteArray>& source) {
            // One site's page must never be shown under the address of the next.
            const CBrowserControl& control = *document.Control();
            if (source && control.GetLocationURL() == facts->address)
                Show(document, *source, facts->contentType, charset);
        });
    });
}
