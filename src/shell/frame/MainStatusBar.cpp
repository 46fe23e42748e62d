/*
 * Fills a row of panes and turns double clicks on some of them into command requests. The Show
 * methods write state into the panes, and the owner calls them when something changes. Two things
 * run by themselves: FitText shrinks the memory pane when the text needs its room, and a timer
 * watches the free memory while that pane is visible. The timer just emits MemoryDue; the owner
 * answers with ShowMemory.
 */
#include "shell/frame/MainStatusBar.h"

#include "common/CommandIds.h"
#include "platform/desktop/System.h"
#include "platform/engine/BrowserControl.h"
#include "platform/kit/Icons.h"
#include "platform/kit/PlainText.h"

namespace {

constexpr int ProxyWidth = 100;
constexpr int LongestProxy = 3 * ProxyWidth;
constexpr int MemoryWidth = 80;
constexpr qint64 BytesPerShownMegabyte = 1024000;
constexpr int MemoryBeatMs = 5000;
constexpr qint64 NoticedShareOfMemory = 100; // a change of a hundredth of the memory is worth a repaint

// A pane without a row here does nothing on a double click.
constexpr std::pair<CMainStatusBar::PaneIndex, CommandId> DoubleClickCommands[] = {
    {CMainStatusBar::ProxyPane, Cmd::EnableProxy},       {CMainStatusBar::EditorPane, Cmd::EditorPane},
    {CMainStatusBar::OnlinePane, Cmd::WorkOffline},      {CMainStatusBar::PopupPane, Cmd::KillPopup},
    {CMainStatusBar::SecurityPane, Cmd::SecurityDialog},
};

} // namespace

CMainStatusBar::CMainStatusBar(QWidget* parent) : QStatusBar(parent)
{
    // Added in the order of PaneIndex, which is thus the order on screen. Only the text pane
    // stretches. The panes are members that get the bar as parent; they are destroyed before the
    // base class and so are not deleted twice.
    for (int index = 0; index < PaneCount; ++index)
        addPermanentWidget(&m_panes[index], index == TextPane ? 1 : 0);
    for (const auto& [index, command] : DoubleClickCommands) {
        connect(&m_panes[index], &CStatusPane::DoubleClicked, this,
                [this, id = command] { Q_EMIT CommandRequested(id); });
    }

    Pane(IconPane).SetIcon(Icon("link"));
    Pane(IconPane).SetWidth(0);
    Pane(TextPane).SetStretches();
    Pane(ProxyPane).SetIcon(Icon("proxy"));
    Pane(ProxyPane).setToolTip(tr("Double click to enable or disable proxy."));
    Pane(MemoryPane).SetWidth(MemoryWidth);
    Pane(EditorPane).SetWidth(0);
    Pane(EditorPane).setToolTip(tr("Double-click to show or hide the editor."));
    Pane(PopupPane).SetText(tr("Popup"));
    Pane(SecurityPane).setToolTip(tr("Security of this web page."));
    // Gives these panes a first state. The online and pop-up panes get their icons and tips with
    // the first ShowOnline and ShowPopupsBlocked.
    ShowProxy({});
    ShowEditorOpen(false);
    ShowNoSecurity();

    // Not started here: the filter below starts it when the memory pane is shown.
    m_memoryBeat.setInterval(MemoryBeatMs);
    connect(&m_memoryBeat, &QTimer::timeout, this, &CMainStatusBar::OnMemoryBeat);
    Pane(MemoryPane).installEventFilter(this);
}

bool CMainStatusBar::eventFilter(QObject* watched, QEvent* event)
{
    // The filter is installed on the memory pane alone, so these are that pane's events, and a
    // hidden pane costs no timer.
    if (event->type() == QEvent::Show)
        m_memoryBeat.start();
    else if (event->type() == QEvent::Hide)
        m_memoryBeat.stop();
    return QStatusBar::eventFilter(watched, event);
}

void CMainStatusBar::ShowText(const QString& text)
{
    Pane(TextPane).SetText(text);
    FitText();
}

void CMainStatusBar::resizeEvent(QResizeEvent* event)
{
    QStatusBar::resizeEvent(event);
    FitText();
}

void CMainStatusBar::FitText()
{
    const CStatusPane& text = Pane(TextPane);
    CStatusPane& memory = Pane(MemoryPane);
    // The room that the text has gained from the compact memory pane. It is taken off again, so
    // the question is always whether the text would fit beside the full pane. If that pane is 80
    // wide in full and 20 now, a text room of 300 counts as 240, and a text of 250 keeps it
    // compact. Without this the pane would flip back and forth with each call.
    const int lent = memory.IsCompact() ? memory.FullWidth() - memory.width() : 0;
    const int room = text.TextRoom() - std::max(lent, 0);
    memory.SetCompact(text.fontMetrics().horizontalAdvance(text.Text()) > room);
}

void CMainStatusBar::ShowProxy(const QString& proxy, bool rotating)
{
    // A proxy written by hand may be of any length, and must leave room for the other panes.
    CStatusPane& pane = Pane(ProxyPane);
    const bool shown = !proxy.isEmpty() || rotating;
    // Cut to 1000 characters first, so that a huge text is not flattened and measured whole, then
    // shortened to at most 300 pixels.
    pane.SetText(pane.fontMetrics().elidedText(SingleLine(proxy.left(1000)), Qt::ElideRight, LongestProxy));
    pane.SetWidth(shown ? ProxyWidth : 0);
    pane.setVisible(shown);
}

void CMainStatusBar::ShowMemory()
{
    ShowMemory(GetMemoryStatus());
}

// A repaint of the window is dear, and the figures stir all the time, so the beat passes on only a change
// that matters.
void CMainStatusBar::OnMemoryBeat()
{
    const MemoryStatus memory = GetMemoryStatus();
    // Compared with the figure last shown and not with the last beat, so a slow drift adds up
    // until it counts. With 8,000,000,000 bytes in total, it takes a change of 80,000,000. The
    // signal repeats at each beat until ShowMemory stores a new figure.
    if (!window()->isMinimized() &&
        std::abs(memory.availableBytes - m_shownAvailableBytes) >= memory.totalBytes / NoticedShareOfMemory)
        Q_EMIT MemoryDue();
}

void CMainStatusBar::ShowMemory(const MemoryStatus& memory)
{
    // The mark that OnMemoryBeat measures from, so every way of showing the figures must pass
    // through here.
    m_shownAvailableBytes = memory.availableBytes;
    // Whole numbers, rounded down: 8,192,000,000 bytes are shown as 8000MB.
    const QString text = tr("%1MB/%2MB physical memory free")
                             .arg(memory.availableBytes / BytesPerShownMegabyte)
                             .arg(memory.totalBytes / BytesPerShownMegabyte);
    Pane(MemoryPane).SetText(text);
    Pane(MemoryPane).setToolTip(text);
}

void CMainStatusBar::ShowEditorOpen(bool open)
{
    Pane(EditorPane).SetIcon(Icon(open ? "editor-open" : "editor"));
}

void CMainStatusBar::ShowOnline(bool online)
{
    CStatusPane& pane = Pane(OnlinePane);
    pane.SetText(online ? tr("Online") : tr("Offline"));
    pane.SetIcon(Icon(online ? "online" : "offline"));
    pane.setToolTip(online ? tr("Online. Double-click to work offline.")
                           : tr("Offline. Double-click to connect."));
}

void CMainStatusBar::ShowPopupsBlocked(bool blocked)
{
    CStatusPane& pane = Pane(PopupPane);
    pane.SetIcon(Icon(blocked ? "popup-blocked" : "popup-allowed"));
    pane.setToolTip(blocked ? tr("Pop-ups are blocked. Double-click to allow them.")
                            : tr("Pop-ups are allowed. Double-click to block them."));
}

void CMainStatusBar::ShowSecurity(int level)
{
    // The level is the index, so the order must stay. The texts are just marked for translation
    // here and looked up by tr below, because the array is built once.
    static constexpr const char* texts[] = {
        QT_TR_NOOP("No Secure."), QT_TR_NOOP("Multiple"),  QT_TR_NOOP("Unknown."), QT_TR_NOOP("40-bit."),
        QT_TR_NOOP("56-bit."),    QT_TR_NOOP("Fortezza."), QT_TR_NOOP("128-bit.")};
    // Level 3 gives "40-bit."; a level below 0 or above 6 gives an empty text instead of reading
    // outside the array.
    Pane(SecurityPane).SetText(level >= 0 && level < int(std::size(texts)) ? tr(texts[level]) : QString());
    Pane(SecurityPane).SetIcon(Icon(level == SecurityEncrypted ? "secure" : "insecure"));
}

void CMainStatusBar::ShowNoSecurity()
{
    Pane(SecurityPane).SetText(tr(" Security"));
    Pane(SecurityPane).SetIcon(Icon("insecure"));
}
