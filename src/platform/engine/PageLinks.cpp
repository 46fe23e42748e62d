#include "platform/engine/PageLinks.h"

#include <QUuid>

namespace {

void ReadLinks(const CDocument& document, const QJsonArray& arguments, QObject* context,
               PageLinksCallback done)
{
    document.Run("read-links", arguments, context, [done = std::move(done)](const QVariant& result) {
        QList<PageLink> links;
        for (const QVariant& link : result.toList()) {
            const QStringList fields = link.toStringList();
            links.append({fields.value(0), fields.value(1)});
        }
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

void CLinkMarker::Read(QObject* context, PageLinksCallback done) const
{
    ReadLinks(m_document, {false, m_key}, context, std::move(done));
}

void CLinkMarker::Append(qsizetype index, const QString& text) const
{
    m_document.Run("mark-link", {m_key, index, "", text, QJsonValue::Null});
}

void CLinkMarker::Prepend(qsizetype index, const QString& text, const QString& title) const
{
    m_document.Run("mark-link", {m_key, index, text, "", title});
}
