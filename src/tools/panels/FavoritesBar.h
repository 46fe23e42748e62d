// The side bar's Favorites tab: the buttons that add and organise, above the tree.
#pragma once

#include "platform/kit/Command.h"

#include <QWidget>

class CFavorites;
class CFavoritesTree;
class QToolButton;

class CFavoritesBar : public QWidget
{
    Q_OBJECT

public:
    using ModelSource = std::function<const CFavorites&()>;

    // The model is not asked for until the pane has been drawn.
    explicit CFavoritesBar(ModelSource model, QWidget* parent = nullptr);

    CFavoritesTree& Tree() const { return *m_tree; }
    // The tree no longer matches the model.
    void Invalidate();

Q_SIGNALS:
    void CommandRequested(CommandId id);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FillIfSeen();
    QToolButton* NewButton(CommandId id, const QString& text, const QString& tip, const QString& icon);

    ModelSource m_model;
    QToolButton* m_btnAdd;
    QToolButton* m_btnOrganize;
    CFavoritesTree* m_tree;
    bool m_stale = true;
};
