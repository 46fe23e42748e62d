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

// Holds on to the anchors as they were when read, however the page moves them. Once the page shows another
// document, marking does nothing.
class CLinkMarker
{
public:
    explicit CLinkMarker(CDocument document);

    // As ReadPageLinks(), without the texts. The other operations take an index into this list.
    void Read(QObject* context, PageLinksCallback done) const;

    // Both leave the anchor with nothing but text in it.
    void Append(qsizetype index, const QString& text) const;
    void Prepend(qsizetype index, const QString& text, const QString& title) const;

private:
    CDocument m_document;
    QString m_key;
};
