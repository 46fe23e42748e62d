// The text, prompt, icon and keys of every command that is not an item of a generated list.
#pragma once

#include "platform/kit/Command.h"

#include <QCoreApplication>

#include <span>

class CCommandTable
{
    Q_DECLARE_TR_FUNCTIONS(CCommandTable)

public:
    static std::span<const CommandInfo> Rows();
};
