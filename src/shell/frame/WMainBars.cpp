/*
 * Builds the menu bar and the toolbars, and stores and restores their arrangement and the window's
 * place. CreateBands must run before RestoreLayout, which applies the saved state to existing bars
 * and then corrects what does not suit the present settings or screen. Both stored states carry a
 * checksum, and one that fails it counts as absent. The commands that show or hide a bar find it
 * through BarOf.
 */
#include "common/CommandIds.h"
#include "shell/frame/Menus.h"
#include "shell/frame/WMain.h"

#include <QCryptographicHash>
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>

namespace {

constexpr BinarySetting WindowPlacement{"UISettings", "placement"};
constexpr BinarySetting BarLayout{"UISettings", "bars"};

constexpr QSize DefaultWindowSize(1100, 800);
constexpr QSize LargeIcons(24, 24);
constexpr QSize SmallIcons(16, 16);

QByteArray ChecksumOf(const QByteArray& state)
{
    return QCryptographicHash::hash(state, QCryptographicHash::Md5);
}

// Qt believes the counts in a stored state, and spins for minutes on a damaged one.
QByteArray ReadIntact(const BinarySetting& setting)
{
    const QByteArray stored = Profile::Read(setting);
    // The checksum of empty data serves only for its length, as an MD5 digest is 16 bytes for any
    // input. A state of 100 bytes is stored as 116, and this cuts off the first 16.
    QByteArray state = stored.mid(ChecksumOf({}).size());
    // A missing setting fails here as well, since empty data cannot start with 16 bytes. The
    // callers then get an empty array, which Qt's restore functions refuse.
    return stored.startsWith(ChecksumOf(state)) ? state : QByteArray();
}

void WriteWithChecksum(const BinarySetting& setting, const QByteArray& state)
{
    Profile::Write(setting, ChecksumOf(state) + state);
}

} // namespace

void CWMain::CreateMenuBar()
{
    for (const MenuEntry& entry : Menus::Main())
        menuBar()->addMenu(new CCommandMenu(m_router, entry.children, this))->setText(entry.title);
    menuBar()->setCornerWidget(m_wndAnimate);
}

void CWMain::CreateBands()
{
    m_wndToolBar = AddBand("standard", Menus::StandardButtons());
    m_wndToolBar->setWindowTitle(tr("Standard"));
    m_wndToolBar->setIconSize(LargeIcons);
    ShowTextLabels();

    m_wndSearchBar = AddBand("search", Menus::SearchButtons());
    m_wndSearchBar->setWindowTitle(tr("Search"));
    m_wndSearchBar->SetBandText(tr("Search:"));
    m_wndSearchBar->SetControl(Cmd::SearchBox, m_pSearchBox);

    m_wndAddressBar = AddBand("address", {Cmd::FocusAddressBar});
    m_wndAddressBar->SetBandText(tr("Address:"));
    m_wndAddressBar->SetControl(Cmd::FocusAddressBar, m_pAddressBox);

    m_wndGotoBar = AddBand("goto", Menus::GotoButtons());
    m_wndGotoBar->setWindowTitle(tr("Goto Bar"));

    // Customization and the embedded controls are set up before the bars are rebuilt, so that
    // Rebuild can take them into account.
    EnableCustomization();
    for (CCommandToolBar* band : {m_wndToolBar, m_wndSearchBar, m_wndAddressBar, m_wndGotoBar})
        band->Rebuild();

    m_wndTabBand = new QToolBar(this);
    // Qt finds a bar in the saved state by its object name; with another name the band would lose
    // its stored position.
    m_wndTabBand->setObjectName("tabs");
    m_wndTabBand->setFloatable(false);
    m_wndTabBand->layout()->setContentsMargins({});
    m_wndTabBand->addWidget(m_wndTabStrip);
    PlaceTabStrip();
}

CCommandToolBar* CWMain::AddBand(const QString& name, const QList<CommandId>& buttons)
{
    auto* band = new CCommandToolBar(m_router, name, buttons, this);
    band->SetDropDowns(&Menus::DropDown);
    band->setIconSize(SmallIcons);
    band->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The break puts each band on a row of its own until a saved layout says otherwise.
    addToolBarBreak();
    addToolBar(band);
    return band;
}

void CWMain::PlaceTabStrip()
{
    const bool onTop = m_wndTabStrip->AreTabsOnTop();
    const Qt::ToolBarArea area = onTop ? Qt::TopToolBarArea : Qt::BottomToolBarArea;
    // Only one area is allowed at a time, so the user cannot drag the strip to the side that the
    // setting rules out.
    m_wndTabBand->setAllowedAreas(area);
    // At the bottom the band is fixed. On top it follows the standard bar, and with it the toolbar
    // lock.
    m_wndTabBand->setMovable(onTop && m_wndToolBar->isMovable());
    addToolBarBreak(area);
    // For a band that the window already has, Qt moves it instead of adding it twice, so this
    // function can be called again.
    addToolBar(area, m_wndTabBand);
}

void CWMain::RestoreLayout()
{
    if (!restoreGeometry(ReadIntact(WindowPlacement)))
        resize(DefaultWindowSize);
    // The restored geometry can bring back a maximized or full-screen state. It is cleared because
    // ShowAtStartup decides on that from its own settings, and FitToScreen needs the normal size.
    setWindowState(Qt::WindowNoState);
    FitToScreen();

    restoreState(ReadIntact(BarLayout));
    // The saved state may hold the tab band in the area used before the tabs setting changed, so
    // it is placed anew.
    if (!m_wndTabBand->isAreaAllowed(toolBarArea(m_wndTabBand)))
        PlaceTabStrip();
    m_wndStatusBar->setVisible(Profile::Read(Settings::StatusBarVisible));

    // No command could bring these back.
    for (QToolBar* band : std::initializer_list<QToolBar*>{m_wndAddressBar, m_wndGotoBar, m_wndTabBand})
        band->show();
}

// A window far larger than its screen drew nothing for seconds, and cost gigabytes to paint. Before the
// window manager has taken the window in, its frame is guessed.
void CWMain::FitToScreen()
{
    constexpr QMargins GuessedFrame(8, 32, 8, 8);
    const QRect frameRect = frameGeometry();
    // Equal rectangles mean that no frame is known yet. Otherwise the margins are the distances
    // between the outer and inner edges.
    const QMargins frame =
        frameRect == geometry()
            ? GuessedFrame
            : QMargins(geometry().left() - frameRect.left(), geometry().top() - frameRect.top(),
                       frameRect.right() - geometry().right(), frameRect.bottom() - geometry().bottom());
    // A window whose centre lies on no screen, perhaps because a monitor is gone, is fitted to the
    // screen Qt assigns to it.
    QScreen* onScreen = QGuiApplication::screenAt(geometry().center());
    const QRect area = (onScreen ? onScreen : screen())->availableGeometry();
    // With the guessed frame and an available area of 1920 by 1040, a window of 3000 by 2000
    // shrinks to 1904 by 1000.
    const QSize size = geometry().size().boundedTo(area.size().shrunkBy(frame));
    const QSize outer = size.grownBy(frame);
    // The 1 is added because QRect's right and bottom are the last pixels inside. In the example
    // above the outer size fills the area, so both limits meet at its corner. Shrinking first
    // keeps the upper limit from falling below the lower one, which std::clamp requires.
    const QPoint topLeft(
        std::clamp(geometry().left() - frame.left(), area.left(), area.right() + 1 - outer.width()),
        std::clamp(geometry().top() - frame.top(), area.top(), area.bottom() + 1 - outer.height()));
    const QRect fitted(topLeft + QPoint(frame.left(), frame.top()), size);
    if (fitted != geometry())
        setGeometry(fitted);
}

void CWMain::SaveLayout() const
{
    WriteWithChecksum(WindowPlacement, saveGeometry());
    WriteWithChecksum(BarLayout, saveState());
    // The stored choice is left alone in full screen, where the bar's visibility need not be the
    // user's own. isHidden is used since isVisible would also be false when only the window is
    // hidden.
    if (!IsInFullScreen())
        Profile::Write(Settings::StatusBarVisible, !m_wndStatusBar->isHidden());
}

// Replaces Qt's own context menu for the bars. It is filled before it is returned, and Qt as the
// caller takes ownership.
QMenu* CWMain::createPopupMenu()
{
    auto* menu = new CCommandMenu(m_router, Menus::Toolbars(), this);
    menu->Rebuild();
    return menu;
}

void CWMain::BindBarCommands()
{
    for (const CommandId id : {Cmd::ViewToolBar, Cmd::ViewSearchBar, Cmd::ViewStatusBar}) {
        m_commands.Bind(id, this, &CWMain::OnViewBar);
        m_commands.BindState(id, this, &CWMain::OnUpdateViewBar);
    }
}

QWidget* CWMain::BarOf(CommandId viewCommand) const
{
    if (viewCommand == Cmd::ViewStatusBar)
        return m_wndStatusBar;
    // Any other command falls to the standard bar, so a further bar bound in BindBarCommands needs
    // its own case here.
    return viewCommand == Cmd::ViewSearchBar ? m_wndSearchBar : m_wndToolBar;
}

void CWMain::OnViewBar(CommandId id)
{
    BarOf(id)->setVisible(BarOf(id)->isHidden());
}

CommandState CWMain::OnUpdateViewBar(CommandId id) const
{
    return CheckedIf(!BarOf(id)->isHidden());
}
