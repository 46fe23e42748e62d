/*
 * Runs the page script that picks the text, and passes its result on unless that is an invalid
 * value.
 */
#include "platform/engine/TextToRead.h"

void GetTextToRead(const CDocument& document, QObject* context, std::function<void(const QString&)> done)
{
    document.Run("text-to-read", {}, context, [done = std::move(done)](const QVariant& text) {
        if (text.isValid())
            done(text.toString());
    });
}
