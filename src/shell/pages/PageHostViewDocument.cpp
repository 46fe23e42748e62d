#include "common/CommandIds.h"
#include "platform/desktop/Folders.h"
#include "platform/engine/PageEditing.h"
#include "platform/engine/PageEncoding.h"
#include "platform/engine/PagePrinter.h"
#include "platform/kit/StartProgram.h"
#include "shell/frame/WMain.h"
#include "shell/pages/Encodings.h"
#include "shell/pages/PageHostView.h"
#include "tools/dialogs/InternetOptionsDlg.h"
#include "tools/dialogs/PageInfoDlgs.h"
#include "tools/pages/PageExport.h"

#include <QApplication>

using Format = PageExport::Format;

void CPageHostView::BindDocumentCommands()
{
    BindPageCommand(Cmd::Save, &CPageHostView::OnSave);
    BindPageCommand(Cmd::SaveAsHtml, &CPageHostView::OnSaveAsHtml);
    BindPageCommand(Cmd::SaveCopy, &CPageHostView::OnSaveCopy);
    m_commands.Bind(Cmd::DesktopShortcut, this, &CPageHostView::OnDesktopShortcut);
    m_commands.Bind(Cmd::Print, this, &CPageHostView::OnPrint);
    m_commands.Bind(Cmd::PageSetup, this, &CPageHostView::OnPageSetup);
    m_commands.Bind(Cmd::PrintPreview, this, &CPageHostView::OnPrintPreview);
    BindPageCommand(Cmd::Properties, &CPageHostView::OnProperties);
    BindPageCommand(Cmd::ViewSource, &CPageHostView::OnViewSource);
    BindPageCommand(Cmd::ViewText, &CPageHostView::OnViewText);
    m_commands.Bind(Cmd::AutoScroll, this, &CPageHostView::OnAutoScroll);
    m_commands.Bind(Cmd::InternetOptions, this, &CPageHostView::OnInternetOptions);
    m_commands.Bind(Cmd::EditTranslateEngines, this, &CPageHostView::OnEditTranslateEngines);
    m_commands.Bind(Cmd::Encodings, this, &CPageHostView::OnEncoding);
    m_commands.Bind(Cmd::MoreEncodings, this, &CPageHostView::OnEncoding);
    m_commands.BindList(MenuListId::Encodings, this, &CPageHostView::FillEncodings);
}

void CPageHostView::BindPageCommand(CommandId id, void (CPageHostView::*handler)())
{
    m_commands.Bind(id, this, [handler](CPageHostView* view, CommandId command) {
        const QPointer<CWebBrowser2> page = &view->CurrentPage();
        if (page->IsWaitingFor(command))
            return page->ShowWaiting();
        const int asked = page->UnansweredScripts();
        (view->*handler)();
        if (page && page->UnansweredScripts() > asked)
            page->WaitFor(command);
    });
}

void CPageHostView::OnSave()
{
    PageExport::SaveAs(CurrentPage().GetDocument(),
                       {Format::Archive, Format::Complete, Format::Source, Format::Text}, &m_frame);
}

void CPageHostView::OnSaveAsHtml()
{
    PageExport::SaveAs(CurrentPage().GetDocument(), {Format::Complete, Format::Source}, &m_frame);
}

void CPageHostView::OnSaveCopy()
{
    PageExport::SaveAs(CurrentPage().GetDocument(), {Format::Source}, &m_frame);
}

void CPageHostView::OnDesktopShortcut()
{
    if (PageExport::PutShortcutOnDesktop(CurrentPage().GetLocationURL(), CurrentPage().Title(), &m_frame))
        m_frame.SetStatusText(tr("A shortcut to this page is on the desktop."));
}

CPagePrinter& CPageHostView::Printer()
{
    if (!m_pPrinter)
        m_pPrinter = new CPagePrinter(m_frame);
    return *m_pPrinter;
}

void CPageHostView::OnPrint()
{
    Printer().Print(CurrentPage().GetDocument());
}

// Queued, because the page may close while the dialog is open.
void CPageHostView::WatchPrintRequests(CWebBrowser2& page)
{
    const auto print = [this, document = page.GetDocument()] {
        if (!QApplication::activeModalWidget())
            Printer().Print(document);
    };
    connect(&page, &CWebBrowser2::PrintRequested, this, print, Qt::QueuedConnection);
}

void CPageHostView::OnPageSetup()
{
    Printer().SetUpPage();
}

void CPageHostView::OnPrintPreview()
{
    Printer().Preview(CurrentPage().GetDocument());
}

void CPageHostView::OnProperties()
{
    ShowProperties(CurrentPage());
}

void CPageHostView::ShowProperties(CWebBrowser2& page)
{
    ReadPageFacts(page.GetDocument(), this, [this, &page](const std::optional<PageFacts>& facts) {
        const PageFacts known{page.GetLocationURL(), page.Title()};
        CPropertiesDlg(facts.value_or(known), page.GetSecurityLevel(), &m_frame).exec();
    });
}

void CPageHostView::OnViewSource()
{
    PageExport::ViewSource(CurrentPage().GetDocument(), CurrentPage().GetLocationName(), m_frame);
}

void CPageHostView::OnViewText()
{
    PageExport::ViewText(CurrentPage().GetDocument(), CurrentPage().GetLocationName(), m_frame);
}

void CPageHostView::OnAutoScroll()
{
    ToggleAutoScroll(CurrentPage().GetDocument());
}

void CPageHostView::OnInternetOptions()
{
    CInternetOptionsDlg dialog(CurrentPage().GetLocationURL(), &m_frame);
    connect(&dialog, &CInternetOptionsDlg::CommandRequested, &m_frame.Router(), &CCommandRouter::Execute);
    dialog.exec();
}

void CPageHostView::OnEditTranslateEngines()
{
    OpenInTextEditor(&m_frame, Folders::ProgramFile("translateengines.ini"));
}

void CPageHostView::OnEncoding(CommandId id)
{
    const auto encoding = std::ranges::find(Encoding::All(), id, &Encoding::id);
    if (encoding != Encoding::All().end())
        ReloadInCharset(CurrentPage().GetDocument(), encoding->charset);
}

void CPageHostView::FillEncodings(CCommandMenu& menu)
{
    for (const Encoding& encoding : Encoding::All())
        menu.AddItem(encoding.id, encoding.Title());
}
