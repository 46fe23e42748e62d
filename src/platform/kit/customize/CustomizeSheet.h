// The modeless sheet on which the user changes toolbars, keys and user tools. It deletes itself when closed.
#pragma once

#include "platform/kit/customize/CommandPicker.h"

#include <QDialog>

class CCommandToolBar;
class CToolbarsPage;
class QTabWidget;

class CCustomizeSheet : public QDialog
{
    Q_OBJECT

public:
    CCustomizeSheet(CCommandRouter& router, const CommandCategories& categories,
                    const QList<CCommandToolBar*>& bars, QWidget* parent);

    void SelectBar(CCommandToolBar* bar);

private:
    QTabWidget* m_tabs;
    CToolbarsPage* m_toolbars;
};
