/*
 * Shows the favourites as a tree whose items know just their own file name; PathOf joins these
 * from the item up to m_folder. Label edits, new folders and drops change the disk first, then the
 * item concerned, and then emit FilesChanged. FillTree rebuilds everything from a model. Because
 * itemChanged is what starts a rename, code that alters an item already in the tree blocks the
 * tree's signals meanwhile.
 */
#include "tools/panels/FavoritesTree.h"

#include "common/Drops.h"
#include "common/FileNames.h"
#include "common/InternetShortcut.h"
#include "platform/desktop/Files.h"
#include "platform/kit/Dialogs.h"
#include "platform/kit/Icons.h"
#include "platform/kit/PlainText.h"
#include "tools/panels/FavoriteFiles.h"
#include "tools/panels/FavoritePropertiesDlg.h"
#include "tools/panels/Favorites.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QTextDocumentFragment>

namespace {

// The text alone cannot tell "x.url" from "x.URL", nor from a folder "x".
constexpr int FileNameRole = Qt::UserRole;
constexpr int FolderItem = QTreeWidgetItem::UserType;

bool IsFolder(const QTreeWidgetItem& item)
{
    return item.type() == FolderItem;
}

// Null stands for the top level.
QTreeWidgetItem* FolderAt(QTreeWidgetItem* item)
{
    // A link leads to the folder it stands in. parent() is null at the top level too, so null has
    // the same meaning going in and coming out.
    return !item || IsFolder(*item) ? item : item->parent();
}

// The text of a link loses the shortcut extension, while FileNameRole keeps the full name for
// PathOf. Callers keep itemChanged quiet: the item in NewItem is in no tree yet, and Move and
// OnEndLabelEdit block the signals.
void ShowEntry(QTreeWidgetItem& item, const QString& path)
{
    const QString fileName = path.sliced(path.lastIndexOf('/') + 1);
    const QString shown = SingleLine(ReadableName(fileName));
    item.setData(0, FileNameRole, fileName);
    item.setText(0, IsFolder(item) ? shown : shown.chopped(ShortcutExtension.size()));
}

// The name of a dragged shortcut file, or the text of a dragged link.
QString DroppedName(const QMimeData& data)
{
    const QString file = DroppedFiles(data).value(0);
    // Only the last suffix is cut from a file's name: "a.b.url" gives "a.b".
    QString name = file.isEmpty() ? QTextDocumentFragment::fromHtml(data.html()).toPlainText()
                                  : QFileInfo(file).completeBaseName();
    return name.remove(QChar::ObjectReplacementCharacter).replace('?', ' ');
}

} // namespace

CFavoritesTree::CFavoritesTree(Purpose purpose, QWidget* parent)
    : CClickTree(parent), m_purpose(purpose), m_folderIcon(Icon("folder")), m_linkIcon(Icon("link"))
{
    setAcceptDrops(true);
    connect(this, &QTreeWidget::itemChanged, this, &CFavoritesTree::OnEndLabelEdit);
}

// Paths, not items, carry the open state over, because clear() deletes the items. m_folder is set
// before the second pass, as PathOf builds on it.
void CFavoritesTree::FillTree(const CFavorites& favorites)
{
    QSet<QString> openFolders;
    for (QTreeWidgetItemIterator item(this, QTreeWidgetItemIterator::HasChildren); *item; ++item) {
        if ((*item)->isExpanded())
            openFolders.insert(PathOf(*item));
    }

    clear();
    m_folder = favorites.Root().Path();
    AddChildren(favorites.Root(), *invisibleRootItem());
    if (openFolders.isEmpty())
        return;
    for (QTreeWidgetItemIterator item(this, QTreeWidgetItemIterator::HasChildren); *item; ++item)
        (*item)->setExpanded(openFolders.contains(PathOf(*item)));
}

QTreeWidgetItem* CFavoritesTree::NewItem(const QString& path, bool isFolder) const
{
    auto* item = new QTreeWidgetItem(isFolder ? FolderItem : QTreeWidgetItem::Type);
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    item->setIcon(0, isFolder ? m_folderIcon : m_linkIcon);
    ShowEntry(*item, path);
    return item;
}

void CFavoritesTree::AddChildren(const CFavoriteItem& folder, QTreeWidgetItem& parent) const
{
    QList<QTreeWidgetItem*> items;
    for (const CFavoriteItem& child : folder.Children()) {
        if (child.Type() == FavoriteTypeOpenAll)
            continue;
        items.append(NewItem(child.Path(), child.Type() == FavoriteTypeFolder));
        AddChildren(child, *items.last());
    }
    // Only the outermost call touches the tree, with whole subtrees in one insertion. The inner
    // ones fill items that are in no tree yet.
    parent.addChildren(items);
}

// The file must exist already. OnNewFolder uses the returned item after FilesChanged has been
// emitted, so a directly connected slot must not refill the tree.
QTreeWidgetItem* CFavoritesTree::AddEntry(QTreeWidgetItem* folder, const QString& path, bool isFolder)
{
    QTreeWidgetItem* item = NewItem(path, isFolder);
    (folder ? folder : invisibleRootItem())->addChild(item);
    scrollToItem(item);
    Q_EMIT FilesChanged();
    return item;
}

// Climbs to the top level, where the null parent yields m_folder: "a.url" in "News" gives m_folder
// + "/News/a.url".
QString CFavoritesTree::PathOf(const QTreeWidgetItem* item) const
{
    return item ? PathOf(item->parent()) + '/' + item->data(0, FileNameRole).toString() : m_folder;
}

QString CFavoritesTree::SelectedPath() const
{
    const QTreeWidgetItem* item = selectedItems().value(0);
    return item ? PathOf(item) : QString();
}

QTreeWidgetItem* CFavoritesTree::ItemAt(const QString& path) const
{
    if (path == m_folder)
        return invisibleRootItem();
    for (QTreeWidgetItemIterator item(const_cast<CFavoritesTree*>(this)); *item; ++item) {
        if (PathOf(*item) == path)
            return *item;
    }
    return nullptr;
}

void CFavoritesTree::Select(const QString& path)
{
    if (QTreeWidgetItem* item = ItemAt(path); item && item != invisibleRootItem()) {
        setCurrentItem(item);
        scrollToItem(item);
    }
}

// The disk is not touched here. If the entry or its new folder is not shown, the tree stays as it
// is and nothing is emitted.
void CFavoritesTree::Move(const QString& path, const QString& newPath)
{
    QTreeWidgetItem* item = ItemAt(path);
    // All before the last slash is the new folder: "/f/News/a.url" gives "/f/News".
    QTreeWidgetItem* folder = ItemAt(newPath.first(newPath.lastIndexOf('/')));
    if (!item || !folder || item == invisibleRootItem())
        return;
    (item->parent() ? item->parent() : invisibleRootItem())->removeChild(item);
    folder->addChild(item);
    {
        const QSignalBlocker noRename(this);
        ShowEntry(*item, newPath);
    }
    // Select finds the item by PathOf, so it has to follow both addChild and ShowEntry.
    Select(newPath);
    Q_EMIT FilesChanged();
}

void CFavoritesTree::OnClick(QTreeWidgetItem& leaf)
{
    const QString path = PathOf(&leaf);
    // Asked of the disk, because the file may have gone since the tree was filled.
    if (IsFile(path))
        Q_EMIT LinkClicked(ReadInternetShortcut(path));
}

void CFavoritesTree::OnDelete()
{
    QTreeWidgetItem* item = selectedItems().value(0);
    if (!item)
        return;

    const QString path = PathOf(item);
    // Cleared so that a value left by an earlier call is not taken for the reason. If it is still
    // 0 after a failure, the message falls back to EACCES.
    errno = 0;
    // A link whose file has already gone counts as deleted.
    if (IsFolder(*item) ? DeleteDirectoryTree(path) : RemoveFile(path) || !Exists(path)) {
        delete item;
    } else {
        const QString reason = qt_error_string(errno != 0 ? errno : EACCES);
        PostMessage(this, tr("%1 cannot be deleted: %2").arg(ReadablePath(path), reason));
    }
    // Sent after a failure too, since a folder may have lost part of its contents by then.
    Q_EMIT FilesChanged();
}

// Only opens the editor. The disk is changed in OnEndLabelEdit, when itemChanged reports the new
// text.
void CFavoritesTree::OnRename()
{
    if (QTreeWidgetItem* item = selectedItems().value(0)) {
        setFocus();
        editItem(item);
    }
}

// The text is already the new one here, while FileNameRole still holds the old file name, which is
// why PathOf gives the old path.
void CFavoritesTree::OnEndLabelEdit(QTreeWidgetItem* item)
{
    const QString oldPath = PathOf(item);
    const QString name = item->text(0).trimmed();
    errno = 0;
    const QString newPath = RenameFavorite(oldPath, name);
    // Saved at once, as the calls below may overwrite errno.
    const int reason = errno;
    {
        const QSignalBlocker notAnotherEdit(this);
        // After a failure this puts the old name back, so the comparison below sets the wanted
        // name against the old one.
        ShowEntry(*item, newPath.isEmpty() ? oldPath : newPath);
    }
    if (!newPath.isEmpty()) {
        Q_EMIT FilesChanged();
    } else if (name != item->text(0)) { // a name left as it was is no failure
        // Tried in this order: a name that MakeUsableFileName would alter, an error from the
        // system, and, with neither, a name in use.
        const QString why = name != MakeUsableFileName(name) ? tr("A favourite cannot have that name.")
                            : reason != 0                    ? qt_error_string(reason)
                                                             : tr("The name is taken.");
        PostMessage(this, tr("%1 cannot be renamed to %2: %3").arg(ReadablePath(oldPath), name, why));
    }
}

void CFavoritesTree::OnProperties()
{
    const QString path = SelectedPath();
    if (IsFile(path) && CFavoritePropertiesDlg(path, this).exec() == QDialog::Accepted)
        Q_EMIT FilesChanged();
}

void CFavoritesTree::OnNewFolder()
{
    QTreeWidgetItem* parent = FolderAt(selectedItems().value(0));
    const QString path = FreeFilePath(PathOf(parent), tr("New Folder"), {});
    if (!MakeFolder(path)) {
        PostMessage(this, tr("The folder %1 cannot be made.").arg(path));
        return;
    }
    // OnRename works on the selection, so the new item has to become the current one first.
    setCurrentItem(AddEntry(parent, path, true));
    OnRename();
}

void CFavoritesTree::mousePressEvent(QMouseEvent* event)
{
    const QTreeWidgetItem* item = itemAt(event->pos());
    // True for an empty folder and for a link whose file is gone.
    const bool leadsNowhere = item && item->childCount() == 0 && !IsFile(PathOf(item));
    if (leadsNowhere && m_purpose == Purpose::Browsing)
        return;
    CClickTree::mousePressEvent(event);
    if (!item)
        clearSelection();
}

// A held key must not run through the list, since nothing asks before a deletion.
void CFavoritesTree::keyPressEvent(QKeyEvent* event)
{
    // During an edit or a key repeat, Delete is swallowed and not passed on.
    if (event->key() != Qt::Key_Delete)
        CClickTree::keyPressEvent(event);
    else if (state() != EditingState && !event->isAutoRepeat())
        OnDelete();
}

void CFavoritesTree::contextMenuEvent(QContextMenuEvent* event)
{
    // A menu called up by the keyboard applies to the selection as it stands.
    if (event->reason() == QContextMenuEvent::Mouse)
        setCurrentItem(itemAt(event->pos()));

    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QString path = SelectedPath();
    menu->addAction(tr("&Delete"), this, &CFavoritesTree::OnDelete)->setEnabled(!path.isEmpty());
    menu->addAction(tr("&Rename"), this, &CFavoritesTree::OnRename)->setEnabled(!path.isEmpty());
    // Queued, so that the dialog's own event loop starts after the menu, which deletes itself on
    // closing, has finished with the click.
    menu->addAction(tr("&Properties..."), this, &CFavoritesTree::OnProperties, Qt::QueuedConnection)
        ->setEnabled(IsFile(path));
    menu->popup(event->globalPos());
}

void CFavoritesTree::dragEnterEvent(QDragEnterEvent* event)
{
    AcceptAsCopy(*event);
}

void CFavoritesTree::dragMoveEvent(QDragMoveEvent* event)
{
    AcceptAsCopy(*event);
}

void CFavoritesTree::dropEvent(QDropEvent* event)
{
    const QString address = ResolveShortcut(DroppedAddress(*event->mimeData())).value_or(QString());
    // An address that cannot be resolved has become empty above, and the drop ends before any file
    // is made.
    if (address.isEmpty())
        return;

    QTreeWidgetItem* folder = FolderAt(itemAt(event->position().toPoint()));
    const QString name = MakeUsableFileName(DroppedName(*event->mimeData()));
    const QString path = CreateFavorite(PathOf(folder), name, address);
    if (path.isEmpty()) {
        PostMessage(this, PathOf(folder) + '/' + name);
        return;
    }
    AddEntry(folder, path, false);
    AcceptAsCopy(*event);
}
