// Reading what the user drops on the window.
#pragma once

#include <QStringList>

class QDropEvent;
class QMimeData;

// Never as a move, after which the source would delete what was dragged.
void AcceptAsCopy(QDropEvent& event);

// Whether loading the address would run a script in the page, however the scheme is spelt.
bool IsScriptAddress(const QString& address);

// The paths of dropped files, in order.
QStringList DroppedFiles(const QMimeData& data);

// The first dropped file or link, or else the dropped text. Empty when there is none, or it is a script.
QString DroppedAddress(const QMimeData& data);
