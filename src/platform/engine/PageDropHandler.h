// Receives what is dragged over a page, except where the page takes it itself, as its text fields, its
// file fields and its own drop zones do.
#pragma once

#include <Qt>

class QMimeData;

class PageDropHandler
{
public:
    virtual void DragOver() = 0; // from its entry on
    virtual void DragLeave() = 0;
    // `fromOutside` when another program is the source. Inside the program a file's address is only a link.
    virtual void Drop(const QMimeData& data, Qt::KeyboardModifiers keys, bool fromOutside) = 0;

protected:
    virtual ~PageDropHandler() = default;
};
