/*
 * Puts two command buttons above a favourites tree and fills that tree from the model as late as
 * it can. A click leaves as CommandRequested with the button's id. Invalidate and showEvent both
 * lead to FillIfSeen, and m_stale, true from the start, decides whether there is anything to fill.
 */
#include "tools/panels/FavoritesBar.h"

#include "common/CommandIds.h"
#include "platform/kit/Icons.h"
#include "tools/panels/Favorites.h"
#include "tools/panels/FavoritesTree.h"

#include <QGridLayout>
#include <QTimer>
#include <QToolButton>

CFavoritesBar::CFavoritesBar(ModelSource model, QWidget* parent)
    : QWidget(parent), m_model(std::move(model)),
      m_btnAdd(NewButton(Cmd::AddFavorite, tr("Add"), tr("Add to Favorites"), "add-favorite")),
      m_btnOrganize(NewButton(Cmd::OrganizeFavorites, tr("Organize"), tr("Organize Favorites"), "organize")),
      m_tree(new CFavoritesTree(CFavoritesTree::Purpose::Browsing))
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->setSpacing(0);
    grid->addWidget(m_btnAdd, 0, 0);
    grid->addWidget(m_btnOrganize, 0, 1);
    grid->addWidget(m_tree, 1, 0, 1, 2);
    setFocusProxy(m_tree);
}

QToolButton* CFavoritesBar::NewButton(CommandId id, const QString& text, const QString& tip,
                                      const QString& icon)
{
    auto* button = new QToolButton(this);
    button->setText(text);
    button->setToolTip(tip);
    button->setIcon(Icon(icon));
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    connect(button, &QToolButton::clicked, this, [this, id] { Q_EMIT CommandRequested(id); });
    return button;
}

void CFavoritesBar::Invalidate()
{
    m_stale = true;
    // Waiting for the event loop lets several calls end in one fill, and leaves the tree's items
    // alive until the caller has returned.
    QTimer::singleShot(0, this, &CFavoritesBar::FillIfSeen);
}

void CFavoritesBar::showEvent(QShowEvent*)
{
    FillIfSeen();
}

// The favourites are not shown in a pane that nobody sees, nor before they have been read.
void CFavoritesBar::FillIfSeen()
{
    // The order matters: the model is not asked for while the pane is hidden, and m_stale is
    // cleared only when the fill really follows.
    if (isVisible() && m_model().IsLoaded() && std::exchange(m_stale, false))
        m_tree->FillTree(m_model());
}
