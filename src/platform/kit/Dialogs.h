// Message boxes and other small things that every dialog needs. Texts are never read as markup.
#pragma once

#include <QMessageBox>

#include <functional>

class QDialogButtonBox;
class QPushButton;

// A null parent stands for the active window, and an empty caption for the program's name.
void ShowMessage(QWidget* parent, const QString& text, QMessageBox::Icon icon = QMessageBox::Warning,
                 const QString& caption = {});
bool AskYesNo(QWidget* parent, const QString& question);

// Shows a message and returns at once, for callers that must not run an event loop.
QMessageBox* PostMessage(QWidget* parent, const QString& text, QMessageBox::Icon icon = QMessageBox::Warning);

// The same, but the user can work on while it is shown.
QMessageBox* PostNotice(QWidget* parent, const QString& text);

// OK and Cancel, wired to the dialog's accept() and reject().
QDialogButtonBox* NewOkCancelButtons(QDialog& dialog);

// A button that does not take over the Enter key from the default one.
QPushButton* AddPushButton(QLayout& layout, const QString& text, std::function<void()> onClick);

// Shows the wait cursor while it lives.
class CWaitCursor
{
public:
    CWaitCursor();
    ~CWaitCursor();
    Q_DISABLE_COPY_MOVE(CWaitCursor)
};
