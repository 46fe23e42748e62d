// The cookies of a document, as its scripts see them.
#pragma once

#include "platform/engine/Document.h"

#include <optional>

struct PageCookie
{
    QString origin;
    QString text; // "a=1; b=2". When it is written, a pair may be followed by its attributes.
};

void ReadPageCookie(const CDocument& document, QObject* context,
                    std::function<void(const std::optional<PageCookie>&)> done);

// Gives the pairs, each with its attributes, that the page did not take. Nothing when none was written: the
// page has moved on to another origin, which must not get these cookies.
void WritePageCookie(const CDocument& document, const PageCookie& cookie, QObject* context,
                     std::function<void(const std::optional<QStringList>& refused)> done);
