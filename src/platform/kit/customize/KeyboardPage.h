// The page of the customisation sheet on which keys are given to commands.
#pragma once

#include "platform/kit/customize/CommandPicker.h"

class QKeySequenceEdit;
class QLabel;
class QPushButton;

class CKeyboardPage : public QWidget
{
    Q_OBJECT

public:
    CKeyboardPage(CCommandRouter& router, CommandCategories categories);

private:
    void ShowKeys();
    void OnKeyPressed();
    void OnAssign();
    void OnRemove();
    void OnResetAll();
    void ApplyChange();

    CCommandRouter& m_router;
    CCommandPicker* m_picker;
    QListWidget* m_keys;
    QKeySequenceEdit* m_newKey;
    QLabel* m_clash;
    QPushButton* m_assign;
    QPushButton* m_remove;
};
