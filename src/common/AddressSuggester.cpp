/*
 * Offers addresses that continue what the user types, in a popup and as a selected tail in the
 * edit line. Each edit asks the history, whose answer returns later and is merged behind the
 * matches from the box's own list. Show then fills the popup and appends the rest of the first
 * match. While the popup has the keyboard, the event filter translates Tab and Enter for it.
 */
#include "common/AddressSuggester.h"

#include "common/TypedUrls.h"
#include "platform/engine/Engine.h"
#include "platform/engine/History.h"
#include "platform/engine/WebSettings.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// What follows `typed` in the address. The user may have left out the scheme, and "www." too.
std::optional<QString> RestOf(QString address, const QString& typed)
{
    const auto begins = [&address](const QString& text) {
        return address.startsWith(text, Qt::CaseInsensitive);
    };
    if (!begins(typed) && address.contains("://"))
        address = address.section("://", 1);
    if (!begins(typed) && begins("www."))
        address = address.section('.', 1);
    return begins(typed) ? std::optional(address.sliced(typed.size())) : std::nullopt;
}

} // namespace

CAddressSuggester::CAddressSuggester(QComboBox& box) : QCompleter(&box), m_box(box)
{
    // The box's built-in completer would compete with this one for the same typing.
    box.setCompleter(nullptr);
    setModel(&m_suggestions);
    setCompletionMode(UnfilteredPopupCompletion);
    setWidget(&box);
    connect(box.lineEdit(), &QLineEdit::textEdited, this, &CAddressSuggester::OnTextEdited);
    connect(this, qOverload<const QString&>(&QCompleter::highlighted), &box, &QComboBox::setEditText);
    connect(this, qOverload<const QString&>(&QCompleter::activated), this, [this](const QString& address) {
        m_box.setEditText(address);
        Q_EMIT SuggestionClicked(address);
    });
}

bool CAddressSuggester::eventFilter(QObject* watched, QEvent* event)
{
    // Enter is sent on to the box below, and must pass through here unchanged if it comes back to
    // this filter.
    if (event->type() != QEvent::KeyPress || watched == &m_box)
        return QCompleter::eventFilter(watched, event);

    // The list has the keyboard while it is shown.
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        // Tab moves through the list as the arrow keys do, instead of leaving it.
        QKeyEvent arrow(QEvent::KeyPress, key == Qt::Key_Tab ? Qt::Key_Down : Qt::Key_Up, Qt::NoModifier);
        QCoreApplication::sendEvent(watched, &arrow);
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        popup()->hide();
        QCoreApplication::sendEvent(&m_box, event);
        return true;
    }
    return QCompleter::eventFilter(watched, event);
}

// The history answers from its worker; by then the user may have typed on, and the answer is dropped.
void CAddressSuggester::OnTextEdited(const QString& text)
{
    // False when the new text is a beginning of the old one, as after Backspace from "exam" to
    // "exa". Appending then would put back what the user has just deleted.
    const bool grew = !std::exchange(m_typed, text).startsWith(text);
    if (text.isEmpty()) {
        Show(text, grew, {});
        return;
    }
    CEngine::Instance().History().Read<QStringList>(
        this, [text](CUrlHistory& history) { return history.AddressesLike(text); },
        [this, text, grew](const QStringList& known) {
            // Both are compared because highlighting a suggestion changes the edit line without
            // going through OnTextEdited, and leaves m_typed as it was.
            if (m_typed == text && m_box.lineEdit()->text() == text)
                Show(text, grew, SuggestionsFor(text, known));
        });
}

void CAddressSuggester::Show(const QString& text, bool grew, const QStringList& suggestions)
{
    m_suggestions.setStringList(WebSettings::IsOnUnlessNo(WebSettings::AutoSuggest) ? suggestions
                                                                                    : QStringList());
    if (m_suggestions.rowCount() == 0) {
        popup()->hide();
    } else {
        complete();
        // No row starts out chosen, so the typed text stands until the user moves into the list.
        popup()->setCurrentIndex({});
    }

    QLineEdit* edit = m_box.lineEdit();
    // Looks at `suggestions` and not at the model, which is empty when the popup is switched off;
    // appending has its own setting. With the cursor inside the text, a tail would disturb the
    // editing.
    if (grew && !suggestions.isEmpty() && edit->cursorPosition() == text.size() &&
        WebSettings::IsOnUnlessNo(WebSettings::AppendCompletion)) {
        const QString rest = RestOf(suggestions.first(), text).value_or(QString());
        edit->setText(text + rest);
        // The tail is selected so that the next key typed replaces it.
        edit->setSelection(static_cast<int>(text.size()), static_cast<int>(rest.size()));
    }
}

QStringList CAddressSuggester::SuggestionsFor(const QString& text, const QStringList& known) const
{
    QStringList suggestions;
    for (int i = 0; i < m_box.count(); ++i) {
        if (RestOf(m_box.itemText(i), text))
            suggestions.append(m_box.itemText(i));
    }
    for (const QString& address : known) {
        // The box's entries came first and win over the same address from the history.
        if (RestOf(address, text) && !TypedUrls::Contains(suggestions, address))
            suggestions.append(address);
    }
    return suggestions;
}
