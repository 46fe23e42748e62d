// The page of the customisation sheet on which buttons are added, removed and moved.
#pragma once

#include "platform/kit/customize/CommandPicker.h"

#include <QPointer>

class CCommandToolBar;
class QComboBox;
class QPushButton;

class CToolbarsPage : public QWidget
{
    Q_OBJECT

public:
    // While the page lives, the buttons of the bars can be dragged.
    CToolbarsPage(const CCommandRouter& router, CommandCategories categories, QList<CCommandToolBar*> bars);
    ~CToolbarsPage() override;

    void SelectBar(CCommandToolBar* bar);

private:
    CCommandToolBar& Bar() const;
    void ShowButtons();
    void EnableButtons();
    void OnAdd();
    void MoveCurrent(int step);

    const CCommandRouter& m_router;
    QList<QPointer<CCommandToolBar>> m_bars;
    CCommandPicker* m_picker;
    QComboBox* m_barChoice;
    QListWidget* m_buttons;
    QPushButton* m_remove;
    QPushButton* m_up;
    QPushButton* m_down;
};
