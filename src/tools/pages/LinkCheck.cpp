#include "tools/pages/LinkCheck.h"

#include "tools/pages/PlainHttp.h"

void CLinkCheck::Start(const CDocument& document, const PageCookie& cookie, QObject* owner)
{
    auto* check = new CLinkCheck(document, owner);
    check->SetCookies(cookie);
    check->m_marker.Read(check, [check](const QList<PageLink>& links) {
        check->m_links = links;
        check->CheckFrom(0);
    });
}

CLinkCheck::CLinkCheck(const CDocument& document, QObject* owner) : QObject(owner), m_marker(document) {}

void CLinkCheck::SetCookies(const PageCookie& cookie)
{
    for (const QString& piece : cookie.text.split(';')) {
        const QString name = piece.section('=', 0, 0).trimmed();
        if (piece.contains('=') && !name.isEmpty())
            m_fetcher.SetCookie(QUrl(cookie.origin), name, piece.section('=', 1));
    }
}

void CLinkCheck::CheckFrom(qsizetype index)
{
    while (index < m_links.size() && !IsPlainHttp(m_links[index].address))
        ++index;
    if (index < m_links.size())
        m_fetcher.Head(QUrl(m_links[index].address),
                       std::bind_front(&CLinkCheck::OnLinkChecked, this, index));
    else
        deleteLater();
}

void CLinkCheck::OnLinkChecked(qsizetype index, const HttpResult& result)
{
    if (result.IsSuccessOrChoice())
        m_marker.Append(index, '[' + result.summary + ']');
    else
        m_marker.Prepend(index, "[X]", result.summary);
    CheckFrom(index + 1);
}
