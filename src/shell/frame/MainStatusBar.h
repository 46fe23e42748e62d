// The frame's status bar with its eight panes.
#pragma once

#include "platform/desktop/System.h"
#include "platform/kit/Command.h"
#include "platform/kit/StatusPane.h"

#include <QStatusBar>
#include <QTimer>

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

    // In the stretching pane. A text that would be cut there takes the room of the memory figures as well.
    void ShowText(const QString& text);

    // An empty text stands for a direct connection, which hides the pane unless a rotation is about to fill
    // it.
    void ShowProxy(const QString& proxy, bool rotating = false);
    void ShowMemory();
    void ShowMemory(const MemoryStatus& memory);
    void ShowEditorOpen(bool open);
    void ShowOnline(bool online);
    void ShowPopupsBlocked(bool blocked);
    void ShowSecurity(int level);
    void ShowNoSecurity(); // while there is no page to judge

Q_SIGNALS:
    void CommandRequested(CommandId id);

    // Within a few seconds of a marked change, while the memory pane is in sight: nothing else tells of one.
    void MemoryDue();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void OnMemoryBeat();
    void FitText();

    std::array<CStatusPane, PaneCount> m_panes;
    QTimer m_memoryBeat{this};
    qint64 m_shownAvailableBytes = -1;
};
