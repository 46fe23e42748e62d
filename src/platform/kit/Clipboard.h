// Putting text on the clipboard.
#pragma once

#include <QString>

void CopyTextToClipboard(const QString& text);
