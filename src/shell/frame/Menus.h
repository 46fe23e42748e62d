// Which commands stand in which menu, and on which toolbar.
#pragma once

#include "platform/kit/CommandMenu.h"
#include "platform/kit/customize/CommandPicker.h"

#include <QCoreApplication>

class Menus
{
    Q_DECLARE_TR_FUNCTIONS(Menus)

public:
    static MenuLayout Main();
    static MenuLayout Tab();
    static MenuLayout Character();
    static MenuLayout Toolbars();
    static QList<CommandId> Page();

    // The commands that the user may put on buttons and keys, under the menus in which they stand.
    static CommandCategories Categories();

    static QList<CommandId> StandardButtons();
    static QList<CommandId> SearchButtons();
    static QList<CommandId> GotoButtons();

    // The menu behind the arrow of a command's button; empty for a plain button.
    static MenuLayout DropDown(CommandId id);

private:
    static MenuLayout NewPages();
    static MenuLayout File();
    static MenuLayout Edit();
    static MenuLayout View();
    static MenuLayout Navigate();
    static MenuLayout Tools();
    static MenuLayout Cleaning();
    static MenuLayout BrowsingOptions();
    static MenuLayout Speech();
    static MenuLayout Help();
};
