// Plays the user's part in modal dialogs, which block the code that opened them.
#pragma once

#include <QDialog>
#include <QMessageBox>

#include <functional>

class CDialogAnswerer : public QObject
{
public:
    CDialogAnswerer();

    // Answers the next dialog of that class that is shown. The answer must close it.
    template <class Dialog = QDialog>
    void OnNext(std::function<void(std::type_identity_t<Dialog>&)> answer)
    {
        m_answers.append(
            {&Dialog::staticMetaObject, [answer](QDialog& dialog) { answer(static_cast<Dialog&>(dialog)); }});
    }

    void ChooseFile(const QString& path);
    void AnswerQuestion(QMessageBox::StandardButton button);
    bool IsDone() const { return m_answers.isEmpty() && m_running == 0; }

    // The texts of all message boxes so far. Those without an answer of their own were dismissed.
    const QStringList& Messages() const { return m_messages; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Answer
    {
        const QMetaObject* kind;
        std::function<void(QDialog&)> act;
    };

    QList<Answer> m_answers;
    QStringList m_messages;
    int m_running = 0;
};
