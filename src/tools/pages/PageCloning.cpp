/*
 * Gathers pages into rows and takes them from the picking dialog to the progress window. Both
 * entries fill a CSaveRows, which drops repeated addresses and keeps the names apart, and hand it
 * to OfferRows; nothing goes further unless the user accepts.
 */
#include "tools/pages/PageCloning.h"

#include "platform/desktop/Folders.h"
#include "platform/kit/Dialogs.h"
#include "tools/pages/CloneProgressDlg.h"
#include "tools/pages/PlainHttp.h"
#include "tools/pages/SavePagesDlg.h"

namespace {

void OfferRows(const CSaveRows& rows, const QString& folderName, QWidget& owner)
{
    CSavePagesDlg dialog(rows, QDir(Folders::Documents()).filePath(folderName), &owner);
    if (dialog.exec() == QDialog::Accepted)
        (new CCloneProgressDlg(dialog.ChosenRows(), dialog.Folder(), &owner))->Start();
}

} // namespace

void ClonePage(const PageLink& page, const CDocument& document, QWidget& owner)
{
    ReadPageLinks(document, &owner, [page, &owner](const QList<PageLink>& links) {
        CSaveRows rows;
        rows.Add(page.text, page.address);
        for (const auto& [address, text] : links) {
            if (IsPlainHttp(address))
                rows.Add(text.isEmpty() ? address : text, address);
        }
        // The page itself went in before its links, so there is a first row even when no link
        // qualifies, and a link back to the same address adds nothing.
        OfferRows(rows, rows.Rows().first().name, owner);
    });
}

void SaveAllPages(const QList<PageLink>& pages, QWidget& owner)
{
    CSaveRows rows;
    for (const auto& [address, title] : pages) {
        if (IsPlainHttp(address) || QUrl(address).isLocalFile())
            rows.Add(title, address);
    }
    if (rows.Rows().isEmpty())
        PostMessage(&owner, "There is no web page to save!");
    else
        OfferRows(rows, "My webs", owner);
}
