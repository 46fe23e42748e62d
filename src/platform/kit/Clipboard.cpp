/*
 * Replaces the content of the system clipboard with plain text.
 */
#include "platform/kit/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

void CopyTextToClipboard(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}
