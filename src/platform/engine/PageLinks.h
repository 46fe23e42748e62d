// The anchors of a document: reading them, and writing remarks into them later.
#pragma once

#include "platform/engine/Document.h"

#include <chrono>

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

// Holds on to the anchors as they were when read, however the page moves them. Once the page shows another
// document, marking does nothing.
class CLinkMarker
{
public:
    explicit CLinkMarker(CDocument document);

    // As ReadPageLinks(), without the texts.
    void Read(QObject* context, PageLinksCallback done) const;

    // Writes the first of the marks, for as long as the page can spare from its own work, and at least one:
    // the callback gets how many, and how long the page then took to be laid out. Marks for a document that
    // has gone count as written.
    using WriteCallback = std::function<void(qsizetype written, std::chrono::milliseconds layout)>;
    void Write(const QList<LinkMark>& marks, QObject* context, WriteCallback done) const;

private:
    CDocument m_document;
    QString m_key;
};
