// Lets a loopback server play a proxy that wants a password, and the user who knows it.
#pragma once

#include "support/DialogAnswerer.h"
#include "support/LoopbackServer.h"

// The server's host, ":" and port.
QString ProxyNameOf(const CLoopbackServer& server);

enum class SignInScheme
{
    Basic,
    Digest,
};

// Answers 407 unless the request comes from the user "ann" with the password "secret".
void ServeAfterSignIn(CLoopbackServer& proxy, const QString& path, const HttpResponse& response,
                      SignInScheme scheme = SignInScheme::Basic);

// Answers the next sign-in dialog as "ann".
void SignInWith(CDialogAnswerer& dialogs, const QString& password);
