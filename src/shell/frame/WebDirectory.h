// The categories of the web directory, each with its list file and its block of command ids.
#pragma once

#include "platform/kit/Command.h"

#include <QCoreApplication>

#include <span>

struct WebCategory
{
    Q_DECLARE_TR_FUNCTIONS(WebCategory)

public:
    // In the order of the commands that edit their files.
    static std::span<const WebCategory> All();

    QString Title() const { return tr(title); }
    QString File() const { return QString("webdir/") + fileName; }
    CommandRange Items() const { return {base, base + 255}; }

    const char* title;
    const char* fileName;
    CommandId base;
};
