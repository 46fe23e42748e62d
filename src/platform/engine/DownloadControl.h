// What pages may load and run.
#pragma once

#include <QFlags>

enum class DownloadFlag
{
    Images = 0x10,
    Videos = 0x20,
    Sounds = 0x40,
    NoScripts = 0x80,
    NoJava = 0x100,
    NoActiveX = 0x200,
};

Q_DECLARE_FLAGS(DownloadControl, DownloadFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(DownloadControl)
