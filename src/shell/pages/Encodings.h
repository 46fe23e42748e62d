// The character sets of the Encoding menu.
#pragma once

#include "platform/kit/Command.h"

#include <QCoreApplication>

#include <span>

struct Encoding
{
    Q_DECLARE_TR_FUNCTIONS(Encoding)

public:
    static std::span<const Encoding> All();

    QString Title() const { return tr(title); }

    CommandId id;
    const char* charset;
    const char* title;
};
