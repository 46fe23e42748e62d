#include "tools/panels/AnalyzeTree.h"

#include "common/ShellServices.h"
#include "platform/engine/BrowserControl.h"
#include "platform/kit/Clipboard.h"
#include "platform/kit/Icons.h"
#include "platform/kit/PlainText.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

namespace {

constexpr QSize DefaultSize(150, 150);
constexpr qint64 BytesPerKilobyte = 1024;

// A script or a picture's own data can run to megabytes, which would be measured at every painting.
constexpr qsizetype LongestShownText = 1000;
constexpr int WholeTextRole = Qt::UserRole;

QString WholeTextOf(const QTreeWidgetItem& line)
{
    return line.data(0, WholeTextRole).toString();
}

// Like every line of the report, the code's own text in every language: a translated part would leave its
// line half in one language and half in the other.
QString SecurityText(SecurityLevel level)
{
    switch (level) {
    case SecurityEncrypted:
        return "This document came over an encrypted connection.";
    case SecurityMixed:
        return "This document came over an encrypted connection, but parts of it did not.";
    case SecurityNone:
        break;
    }
    return "This document has no security certificate.";
}

} // namespace

CAnalyzeTree::CAnalyzeTree(ShellServices& shell) : m_shell(shell), m_itemIcon(Icon("item"))
{
    setHeaderHidden(true);
    setUniformRowHeights(true);
    viewport()->setAttribute(Qt::WA_Hover);
}

QSize CAnalyzeTree::sizeHint() const
{
    return DefaultSize;
}

void CAnalyzeTree::Analyze(const QString& title, CBrowserControl& page)
{
    clear();
    m_hLinks = m_hImages = nullptr;
    m_hRoot = AddItem(invisibleRootItem(), "HTML Contents of  '" + title + "'", Icon("analyze"));
    AddItem(m_hRoot, "File Location is  '" + page.GetLocationURL() + "'", m_itemIcon);

    // A busy page may answer after another one has been analysed.
    ReadPageContents(
        page.GetDocument(), this,
        [this, number = ++m_reportNumber, security = page.GetSecurityLevel()](const auto& contents) {
            if (contents && number == m_reportNumber)
                AddContents(SecurityText(security), *contents);
        });
}

void CAnalyzeTree::AddContents(const QString& security, const PageContents& contents)
{
    AddItem(m_hRoot, "Security information:  '" + security + "'", m_itemIcon);
    AddItem(m_hRoot, QString("File Size:  '%1 KB'").arg(contents.size / BytesPerKilobyte), m_itemIcon);
    AddItem(m_hRoot, "File Last Modified:  '" + contents.lastModified + "'", m_itemIcon);
    if (const QString cookie = contents.cookie.trimmed(); !cookie.isEmpty())
        AddItem(m_hRoot, "Cookies:  '" + SingleLine(cookie) + "'", m_itemIcon);

    m_hLinks = AddGroup("link", "links", contents.links);
    AddGroup("form", "form", contents.forms);
    AddGroup("object", "object", contents.objects);
    AddGroup("script", "source", contents.scripts);
    AddGroup("applet", "applet", contents.embeds);
    m_hImages = AddGroup("image", "image", contents.images);
    m_hRoot->setExpanded(true);
}

QTreeWidgetItem* CAnalyzeTree::AddGroup(const QString& noun, const QString& icon,
                                        const PageContents::Collection& collection)
{
    if (collection.count == 0)
        return nullptr;

    // Filled before it joins the tree, which then has one change to take in and not thousands.
    QTreeWidgetItem* group =
        AddItem(nullptr, QString("%1 %2(s) found").arg(collection.count).arg(noun), Icon(icon));
    for (const QString& line : collection.lines)
        AddItem(group, line, m_itemIcon);
    m_hRoot->addChild(group);
    return group;
}

QTreeWidgetItem* CAnalyzeTree::AddItem(QTreeWidgetItem* parent, const QString& text, const QIcon& icon)
{
    auto* line = new QTreeWidgetItem(parent, {SingleLine(text.left(LongestShownText))});
    line->setData(0, WholeTextRole, text);
    line->setIcon(0, icon);
    return line;
}

QString CAnalyzeTree::AddressOf(const QTreeWidgetItem* line) const
{
    const QTreeWidgetItem* group = line ? line->parent() : nullptr;
    if (!group || (group != m_hLinks && group != m_hImages))
        return {};

    // Opened in the current page, one site's script would run in whatever site is there by now.
    const QString address = WholeTextOf(*line);
    return address.startsWith("javascript:", Qt::CaseInsensitive) ? QString() : address;
}

void CAnalyzeTree::mousePressEvent(QMouseEvent* event)
{
    QTreeWidgetItem* line = event->button() == Qt::LeftButton ? itemAt(event->pos()) : nullptr;
    const bool wasExpanded = line && line->isExpanded();
    QTreeWidget::mousePressEvent(event);

    // After a click on the expand button the tree has done the same already.
    if (line)
        Activate(*line, wasExpanded);
}

// Enter does what a click does.
void CAnalyzeTree::keyPressEvent(QKeyEvent* event)
{
    QTreeWidgetItem* line = currentItem();
    const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (line && isEnter && event->modifiers() == Qt::NoModifier)
        Activate(*line, line->isExpanded());
    else
        QTreeWidget::keyPressEvent(event);
}

void CAnalyzeTree::Activate(QTreeWidgetItem& line, bool wasExpanded)
{
    if (line.childCount() > 0)
        line.setExpanded(!wasExpanded);
    else if (const QString address = AddressOf(&line); !address.isEmpty())
        OnOpenInNewPage(address);
}

// The first click has done all there is to do.
void CAnalyzeTree::mouseDoubleClickEvent(QMouseEvent*) {}

void CAnalyzeTree::contextMenuEvent(QContextMenuEvent* event)
{
    if (event->reason() == QContextMenuEvent::Mouse)
        setCurrentItem(itemAt(event->pos()));
    const QTreeWidgetItem* line = currentItem();

    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (const QString address = AddressOf(line); !address.isEmpty()) {
        menu->addAction(tr("Open in a &New Tab"), this, [this, address] { OnOpenInNewPage(address); });
        menu->addAction(tr("&Open in the Current Tab"), this, [this, address] { m_shell.Navigate(address); });
    }
    const QString text = line ? WholeTextOf(*line) : QString();
    menu->addAction(Icon("copy"), tr("&Copy"), this, [text] { CopyTextToClipboard(text); })->setEnabled(line);
    menu->popup(event->globalPos());
}

void CAnalyzeTree::OnOpenInNewPage(const QString& address)
{
    m_shell.OpenPage(address, ReuseBlank, address);
}
