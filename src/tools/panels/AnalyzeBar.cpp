/*
 * Shows the report tree in a dock pane, which owns it through setWidget().
 */
#include "tools/panels/AnalyzeBar.h"

#include "common/ShellServices.h"

CAnalyzeBar::CAnalyzeBar(ShellServices& shell)
    : QDockWidget(tr("Analyze Bar"), shell.OwnerWindow()), m_wndTree(new CAnalyzeTree(shell))
{
    // QMainWindow::saveState() and restoreState() know a dock pane by this name.
    setObjectName("analyze");
    setWidget(m_wndTree);
}
