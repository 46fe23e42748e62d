// Lets a window come forward at another program's request, on desktops that keep windows from taking the
// focus.
#pragma once

#include <QByteArray>

class QWidget;

namespace Activation {

// What the desktop gave this process when it was started, so that a window of the program may come forward:
// the activation token, and the startup id of the older protocol. Either may be empty. Qt removes the startup
// id from the environment as it starts, so the first call must come before that.
QByteArray TokenOfThisStart();
QByteArray StartupIdOfThisStart();

// Raises and activates a shown window. The tokens are those that another start of the program was given.
void BringForward(QWidget& window, const QByteArray& activationToken, const QByteArray& startupId);

} // namespace Activation
