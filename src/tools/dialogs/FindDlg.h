// Finds a text in the current page. It stays open while the user reads.
#pragma once

#include "common/ShellServices.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;

class CFindDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CFindDlg(ShellServices& shell);

    // Brings the dialog up with its last text selected.
    void Activate();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void Find(bool backward);

    ShellServices& m_shell;
    std::optional<CDocument> m_searched;
    QLineEdit* m_text;
    QCheckBox* m_matchCase;
    QLabel* m_result;
};
