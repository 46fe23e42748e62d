// Suggests known addresses while the user types into a combo box.
#pragma once

#include <QCompleter>
#include <QStringListModel>

class QComboBox;

class CAddressSuggester : public QCompleter
{
    Q_OBJECT

public:
    // `box` must be editable, and owns the suggester. Suggestions come from its list, then from the history.
    explicit CAddressSuggester(QComboBox& box);

Q_SIGNALS:
    void SuggestionClicked(const QString& address);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnTextEdited(const QString& text);
    void Show(const QString& text, bool grew, const QStringList& suggestions);
    // From the box's list, then from the addresses that the history knows.
    QStringList SuggestionsFor(const QString& text, const QStringList& known) const;

    QComboBox& m_box;
    QStringListModel m_suggestions;
    QString m_typed;
};
