// The desktop's Internet programs, by kind.
#pragma once

#include "platform/desktop/Programs.h"

enum class ClientKind
{
    Mail,
    News,
    Contacts,
    HtmlEditor,
};

// The desktop's favourite, where it has one, comes first.
QList<Program> ListClients(ClientKind kind);
