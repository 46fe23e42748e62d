// The anchors of a document: reading them, and writing remarks into them later.
#pragma once

#include "platform/engine/Document.h"

struct PageLink
{
    QString address;
    QString text;
};

// Gets the anchors that have an address, in document order.
using PageLinksCallback = std::function<void(const QList<PageLink>&)>;

void ReadPageLinks(const CDocument& document, QObject* context, PageLinksCallback done);

// Texts to put around an anchor's text, and its new title (a null title leaves it). Writing one leaves the
// anchor with nothing but text in it.
struct LinkMark
{
    qsizetype link = 0; // an index into the anchors as read
    QString before;
    QString after;
    QString title;
};

// Holds on to the anchors as they were when read, however the page moves them, and lets go of them when it
// goes. Once the page shows another document, marking does nothing.
class CLinkMarker
{
public:
    explicit CLinkMarker(CDocument document);
    ~CLinkMarker();
    CLinkMarker(const CLinkMarker&) = delete;
    CLinkMarker& operator=(const CLinkMarker&) = delete;

    // As ReadPageLinks(), without the texts.
    void Read(QObject* context, PageLinksCallback done) const;

    // Writes the first of the marks, for as long as the page can spare from its own work, once the page has
    // been idle since the last write. The callback gets how many were written, and whether the page is
    // ready for more: a write leaves it not ready, and so does a page that has not been idle since. Marks
    // for a document that has gone count as written. Without marks, it only asks whether the page is ready.
    using WriteCallback = std::function<void(qsizetype written, bool ready)>;
    void Write(const QList<LinkMark>& marks, QObject* context, WriteCallback done) const;

private:
    CDocument m_document;
    QString m_key;
};
