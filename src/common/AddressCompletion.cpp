/*
 * Wraps a typed address in the prefix and suffix that belong to the modifier keys held. Load and
 * Save walk one table that pairs each member with its setting, so the two cannot disagree about
 * where a text is stored.
 */
#include "common/AddressCompletion.h"

#include "platform/desktop/Profile.h"

namespace {

struct StoredText
{
    QString AddressCompletion::*member;
    StringSetting setting;
};

// A text missing here would be neither loaded nor saved.
constexpr StoredText StoredTexts[] = {
    {&AddressCompletion::m_strCtrl1, {"domains", "ctrl1", "http://www."}},
    {&AddressCompletion::m_strShift1, {"domains", "shift1", "http://www."}},
    {&AddressCompletion::m_strAlt1, {"domains", "alt1", "http://www."}},
    {&AddressCompletion::m_strCtrl2, {"domains", "ctrl2", ".com"}},
    {&AddressCompletion::m_strShift2, {"domains", "shift2", ".net"}},
    {&AddressCompletion::m_strAlt2, {"domains", "alt2", ".org"}},
};

} // namespace

void AddressCompletion::Load()
{
    for (const auto& [member, setting] : StoredTexts)
        this->*member = Profile::Read(setting);
}

void AddressCompletion::Save() const
{
    for (const auto& [member, setting] : StoredTexts)
        Profile::Write(setting, this->*member);
}

QString AddressCompletion::Complete(const QString& text, Qt::KeyboardModifiers keys) const
{
    const bool ctrl = keys.testFlag(Qt::ControlModifier);
    const bool shift = keys.testFlag(Qt::ShiftModifier);
    if (ctrl && shift)
        return m_strAlt1 + text + m_strAlt2;
    if (ctrl)
        return m_strCtrl1 + text + m_strCtrl2;
    return shift ? m_strShift1 + text + m_strShift2 : text;
}
