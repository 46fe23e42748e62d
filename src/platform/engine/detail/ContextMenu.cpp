/*
 * Builds the menu from what the click hit: link entries first, then those of a picture or other
 * media, then those of a field or selection. Most entries trigger an action on the page itself,
 * while opening a link is left to whoever receives the signal.
 */
#include "platform/engine/detail/ContextMenu.h"

#include <QWebEngineContextMenuRequest>
#include <QWebEnginePage>

CContextMenu::CContextMenu(QWebEnginePage& page, const QWebEngineContextMenuRequest& request, QWidget* parent)
    : QMenu(parent)
{
    using Page = QWebEnginePage;
    using Request = QWebEngineContextMenuRequest;
    // With the page as context, an entry does nothing once the page has gone.
    const auto add = [this, &page](const QString& text, Page::WebAction action, bool enabled = true) {
        addAction(text, &page, [&page, action] { page.triggerAction(action); })->setEnabled(enabled);
    };
    const auto can = [&request](Request::EditFlag flag) { return request.editFlags().testFlag(flag); };

    if (request.linkUrl().isValid()) {
        // Address and text are copied, since the request may not outlive this constructor.
        addAction(tr("Open Link in New &Tab"), this,
                  [this, address = request.linkUrl(), text = request.linkText()] {
                      Q_EMIT OpenLinkChosen(address, text);
                  });
        add(tr("Save Lin&k As..."), Page::DownloadLinkToDisk);
        add(tr("Copy Link Addr&ess"), Page::CopyLinkToClipboard);
        addSeparator();
    }
    if (request.mediaType() == Request::MediaTypeImage) {
        add(tr("&Save Picture As..."), Page::DownloadImageToDisk);
        add(tr("Cop&y Picture"), Page::CopyImageToClipboard);
        add(tr("C&opy Picture Address"), Page::CopyImageUrlToClipboard);
        addSeparator();
    } else if (request.mediaFlags().testFlag(Request::MediaCanSave)) {
        add(tr("&Save Media As..."), Page::DownloadMediaToDisk);
        add(tr("C&opy Media Address"), Page::CopyMediaUrlToClipboard);
        addSeparator();
    }
    // A field keeps its entries and greys out those that cannot apply; a selection elsewhere gets
    // just two.
    if (request.isContentEditable()) {
        add(tr("&Undo"), Page::Undo, can(Request::CanUndo));
        add(tr("&Redo"), Page::Redo, can(Request::CanRedo));
        addSeparator();
        add(tr("Cu&t"), Page::Cut, can(Request::CanCut));
        add(tr("&Copy"), Page::Copy, can(Request::CanCopy));
        add(tr("&Paste"), Page::Paste, can(Request::CanPaste));
        add(tr("Select &All"), Page::SelectAll);
    } else if (!request.selectedText().isEmpty()) {
        add(tr("&Copy"), Page::Copy);
        add(tr("Select &All"), Page::SelectAll);
    }
    // Must come last: a greyed entry counts too, so a link alone makes this false.
    m_isAboutPage = isEmpty();
}
