/*
 * Carries the user's editing commands to a page: undo, clipboard and selection go straight to the
 * engine's page, the modes through named calls to Run().
 */
#include "platform/engine/PageEditing.h"

#include "platform/engine/BrowserControl.h"
#include "platform/engine/detail/EnginePage.h"

void Edit(const CDocument& document, EditAction action)
{
    using enum QWebEnginePage::WebAction;
    // In the order of EditAction, whose value is the index: Copy is 3 and picks the fourth entry.
    constexpr std::array actions{Undo, Redo, Cut, Copy, Paste, SelectAll};
    if (document.IsOpen())
        document.Control()->EnginePage().triggerAction(actions.at(qToUnderlying(action)));
}

void ToggleDesignMode(const CDocument& document, QObject* context, std::function<void(bool)> done)
{
    // An invalid answer reads as off.
    document.Run("toggle-design-mode", {}, context,
                 [done = std::move(done)](const QVariant& isOn) { done(isOn.toBool()); });
}

void ReadDesignMode(const CDocument& document, QObject* context, std::function<void(bool)> done)
{
    document.Run("read-design-mode", {}, context,
                 [done = std::move(done)](const QVariant& isOn) { done(isOn.toBool()); });
}

void ToggleAutoScroll(const CDocument& document)
{
    document.Run("toggle-auto-scroll");
}
