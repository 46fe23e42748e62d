// The dockable pane of the page analysis.
#pragma once

#include "tools/panels/AnalyzeTree.h"

#include <QDockWidget>

class CAnalyzeBar : public QDockWidget
{
    Q_OBJECT

public:
    explicit CAnalyzeBar(ShellServices& shell);

    CAnalyzeTree& Tree() const { return *m_wndTree; }

private:
    CAnalyzeTree* m_wndTree;
};
