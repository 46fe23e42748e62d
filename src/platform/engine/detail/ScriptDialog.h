// The dialog of a page's alert(), confirm() and prompt().
#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;

class CScriptDialog : public QDialog
{
    Q_OBJECT

public:
    enum class Kind
    {
        Alert,
        Confirm,
        Prompt,
    };

    CScriptDialog(Kind kind, const QUrl& origin, const QString& text, QWidget* parent);

    void SetAnswer(const QString& answer);
    QString Answer() const;

    void OfferToMute();
    bool IsMuteChosen() const;

private:
    // Both become children of the dialog when the layout takes them in, so they are deleted with
    // it and must not be deleted separately.
    QLineEdit* m_answer;
    QCheckBox* m_mute;
};
