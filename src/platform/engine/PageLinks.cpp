/*
 * Reads a document's anchors and writes marks into them by way of two named calls. A CLinkMarker
 * sends the same key with its read and its writes, so a mark's index refers to the anchors of that
 * read.
 */
#include "platform/engine/PageLinks.h"

#include <QJsonDocument>
#include <QUuid>

namespace {

void ReadLinks(const CDocument& document, const QJsonArray& arguments, QObject* context,
               PageLinksCallback done)
{
    document.Run("read-links", arguments, context, [done = std::move(done)](const QVariant& result) {
        QList<PageLink> links;
        // Text that is not a JSON array gives an empty list, and the callback still runs.
        const QJsonArray list = QJsonDocument::fromJson(result.toString().toUtf8()).array();
        for (const QJsonValue& link : list)
            links.append({link[0].toString(), link[1].toString()});
        done(links);
    });
}

} // namespace

void ReadPageLinks(const CDocument& document, QObject* context, PageLinksCallback done)
{
    ReadLinks(document, {true}, context, std::move(done));
}

CLinkMarker::CLinkMarker(CDocument document)
    : m_document(std::move(document)), m_key(QUuid::createUuid().toString())
{}

CLinkMarker::~CLinkMarker()
{
    // Null in place of a list of marks lets go of the anchors held under the key.
    m_document.Run("mark-links", {m_key, QJsonValue()});
}

void CLinkMarker::Read(QObject* context, PageLinksCallback done) const
{
    ReadLinks(m_document, {false, m_key}, context, std::move(done));
}

void CLinkMarker::Write(const QList<LinkMark>& marks, QObject* context, WriteCallback done) const
{
    QJsonArray list;
    for (const LinkMark& mark : marks) {
        // A null title travels as JSON null and leaves the old one; an empty title travels as "".
        list.append(QJsonArray{mark.link, mark.before, mark.after,
                               mark.title.isNull() ? QJsonValue() : QJsonValue(mark.title)});
    }
    m_document.Run("mark-links", {m_key, list}, context,
                   [done = std::move(done), count = marks.size()](const QVariant& answer) {
                       const QVariantList values = answer.toList();
                       // No usable answer counts as all written and ready, so a caller working
                       // through its marks comes to an end.
                       if (values.size() < 2)
                           return done(count, true);
                       // Keeps the number within the marks handed over: for 5 marks, an answer of
                       // 7 becomes 5.
                       done(std::clamp<qsizetype>(values[0].toLongLong(), 0, count), values[1].toBool());
                   });
}
