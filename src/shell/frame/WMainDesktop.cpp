#include "common/CommandIds.h"
#include "platform/desktop/HotKey.h"
#include "platform/kit/Dialogs.h"
#include "shell/frame/WMain.h"
#include "tools/clients/Clients.h"
#include "tools/mail/Mailto.h"
#include "tools/pages/PageExport.h"

namespace {

struct ClientList
{
    MenuListId menu;
    CommandRange ids;
    ClientKind kind;
};

constexpr ClientList ClientLists[] = {
    {MenuListId::MailClients, Cmd::MailClients, ClientKind::Mail},
    {MenuListId::NewsClients, Cmd::NewsClients, ClientKind::News},
    {MenuListId::ContactsClients, Cmd::ContactsClients, ClientKind::Contacts},
};

void AddClients(CCommandMenu& menu, CommandRange ids, ClientKind kind)
{
    const QList<Program> programs = ListClients(kind);
    for (qsizetype index = 0; index < programs.size(); ++index)
        menu.AddItem(ids.At(index), programs[index].name);
    if (menu.isEmpty())
        menu.AddItem(NoCommand, CWMain::tr("No such program is installed"));
}

} // namespace

void CWMain::BindDesktopCommands()
{
    m_commands.Bind(Cmd::Hide, this, &CWMain::OnHide);
    m_commands.Bind(Cmd::Mail, this, &CWMain::OnMail);
    m_commands.Bind(Cmd::AddressBook, this, &CWMain::OnAddressBook);
    m_commands.Bind(Cmd::SendComments, this, &CWMain::OnSendComments);
    m_commands.Bind(Cmd::HtmlEditors, this, &CWMain::OnHtmlEditor);
    m_commands.BindList(MenuListId::HtmlEditors, this, &CWMain::FillHtmlEditors);
    for (const ClientList& list : ClientLists) {
        m_commands.Bind(list.ids, this, [&list](CWMain* frame, CommandId id) {
            frame->LaunchClient(list.kind, list.ids.IndexOf(id), SendingFailedText());
        });
        m_commands.BindList(list.menu, this,
                            [&list](CWMain*, CCommandMenu& menu) { AddClients(menu, list.ids, list.kind); });
    }
}

void CWMain::OnHide()
{
    if (!isVisible())
        return;
    m_hotKey = CHotKey::Register('q');
    if (!m_hotKey) {
        ShowMessage(this, "Register Hot Key 'Ctrl + Q' error! Hide Failed.");
        return;
    }
    connect(m_hotKey.get(), &CHotKey::Pressed, this, &CWMain::BringToFront, Qt::QueuedConnection);
    hide();
}

void CWMain::LaunchClient(ClientKind kind, int index, const QString& failureText)
{
    const QList<Program> programs = ListClients(kind);
    if (index >= programs.size())
        SetStatusText(tr("No such program is installed"));
    else if (!Programs::Start(programs[index]))
        ShowMessage(this, failureText);
}

void CWMain::OnMail()
{
    LaunchClient(ClientKind::Mail, 0, SendingFailedText());
}

void CWMain::OnAddressBook()
{
    LaunchClient(ClientKind::Contacts, 0, tr("The address book could not be loaded."));
}

void CWMain::OnSendComments()
{
    LaunchMailto(CommentsMail(), this);
}

void CWMain::FillHtmlEditors(CCommandMenu& menu)
{
    menu.AddItem(Cmd::ViewSource, tr("Notepad"));
    AddClients(menu, Cmd::HtmlEditors, ClientKind::HtmlEditor);
}

void CWMain::OnHtmlEditor(CommandId id)
{
    const QList<Program> editors = ListClients(ClientKind::HtmlEditor);
    const int index = Cmd::HtmlEditors.IndexOf(id);
    CWebBrowser2& page = m_wndView->CurrentPage();
    if (index < editors.size())
        PageExport::OpenInHtmlEditor(editors[index], page.GetDocument(), page.GetLocationURL(),
                                     page.GetLocationName(), this);
}
