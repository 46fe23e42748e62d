// A menu that is built anew, from a layout or by a function, each time it opens.
#pragma once

#include "platform/kit/CommandTarget.h"

#include <QMenu>

class CCommandRouter;

// A line of a menu's layout: a command, a separator (NoCommand), a generated list or a sub-menu.
struct MenuEntry
{
    MenuEntry(CommandId command) : id(command) {}
    MenuEntry(MenuListId generated) : list(generated) {}
    MenuEntry(QString text, std::vector<MenuEntry> entries)
        : title(std::move(text)), children(std::move(entries))
    {}

    CommandId id = NoCommand;
    std::optional<MenuListId> list;
    QString title;
    std::vector<MenuEntry> children;
};

using MenuLayout = std::vector<MenuEntry>;

inline constexpr CommandId Separator = NoCommand;

class CCommandMenu : public QMenu
{
    Q_OBJECT

public:
    using Filler = CCommandTarget::Filler;

    CCommandMenu(CCommandRouter& router, Filler filler, QWidget* parent);
    CCommandMenu(CCommandRouter& router, MenuLayout layout, QWidget* parent);

    // Shows a context menu, which deletes itself when it closes.
    static void Popup(CCommandRouter& router, MenuLayout layout, const QPoint& screenPoint, QWidget* parent);

    // Done by itself when the menu opens.
    void Rebuild();

    void AddLayout(const MenuLayout& layout);
    void AddCommand(CommandId id);

    // An item of a generated list. Its text and tip are shown as they are, whoever wrote them.
    QAction* AddItem(CommandId id, const QString& text, const QIcon& icon = {}, const QString& tip = {});
    // An item that runs a function rather than a command, for a list that may be longer than any range of
    // ids. It runs once the menu has closed, as a command does.
    QAction* AddItem(const QString& text, std::function<void()> run, const QIcon& icon = {},
                     const QString& tip = {});
    CCommandMenu* AddSubMenu(const QString& text, Filler filler, const QIcon& icon = {});

    // The texts of the items added after this are cut to a width in pixels.
    void SetMaxWidth(int width) { m_maxWidth = width; }

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QString AsMenuText(const QString& text) const;

    CCommandRouter& m_router;
    Filler m_filler;
    int m_maxWidth;
};
