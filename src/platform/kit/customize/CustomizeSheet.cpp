/*
 * Gathers the three pages for toolbars, keys and user tools in tabs above a single Close button.
 * The toolbars page is kept in a member because SelectBar brings its tab to the front and then
 * passes the bar on to it.
 */
#include "platform/kit/customize/CustomizeSheet.h"

#include "platform/kit/Dialogs.h"
#include "platform/kit/customize/KeyboardPage.h"
#include "platform/kit/customize/ToolbarsPage.h"
#include "platform/kit/customize/ToolsPage.h"

#include <QDialogButtonBox>
#include <QTabWidget>
#include <QVBoxLayout>

CCustomizeSheet::CCustomizeSheet(CCommandRouter& router, const CommandCategories& categories,
                                 const QList<CCommandToolBar*>& bars, QWidget* parent)
    : QDialog(parent), m_tabs(new QTabWidget), m_toolbars(new CToolbarsPage(router, categories, bars))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Customize"));
    m_tabs->addTab(m_toolbars, tr("Tool&bars"));
    m_tabs->addTab(new CKeyboardPage(router, categories), tr("&Keyboard"));
    m_tabs->addTab(new CToolsPage, tr("User Too&ls"));

    QDialogButtonBox* buttons = NewOkCancelButtons(*this);
    // This replaces the buttons but keeps the box. Close has the reject role, so pressing it makes
    // the box emit rejected.
    buttons->setStandardButtons(QDialogButtonBox::Close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(buttons);
    m_tabs->setFocus();
}

void CCustomizeSheet::SelectBar(CCommandToolBar* bar)
{
    m_tabs->setCurrentWidget(m_toolbars);
    m_toolbars->SelectBar(bar);
}
