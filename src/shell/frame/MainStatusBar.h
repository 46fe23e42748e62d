// The frame's status bar with its eight panes.
#pragma once

#include "platform/kit/Command.h"
#include "platform/kit/StatusPane.h"

#include <QStatusBar>

#include <array>

class CMainStatusBar : public QStatusBar
{
    Q_OBJECT

public:
    enum PaneIndex
    {
        IconPane,
        TextPane,
        ProxyPane,
        MemoryPane,
        EditorPane,
        OnlinePane,
        PopupPane,
        SecurityPane,
        PaneCount,
    };

    explicit CMainStatusBar(QWidget* parent = nullptr);

    CStatusPane& Pane(PaneIndex index) { return m_panes[index]; }

    // An empty text stands for a direct connection, which hides the pane unless a rotation is about to fill
    // it.
    void ShowProxy(const QString& proxy, bool rotating = false);
    void ShowMemory();
    void ShowEditorOpen(bool open);
    void ShowOnline(bool online);
    void ShowPopupsBlocked(bool blocked);
    void ShowSecurity(int level);

Q_SIGNALS:
    void CommandRequested(CommandId id);

private:
    std::array<CStatusPane, PaneCount> m_panes;
};
