/*
 * Translates the table's texts anew at each call, and strips the menu markup from them to make
 * labels.
 */
#include "platform/kit/Command.h"

#include <QCoreApplication>

QString CommandInfo::Text() const
{
    return QCoreApplication::translate("CCommandTable", text);
}

QString CommandInfo::Prompt() const
{
    return QCoreApplication::translate("CCommandTable", prompt);
}

QString CommandInfo::Label() const
{
    return LabelOf(Text());
}

QString LabelOf(QString menuText)
{
    // Scripts without Latin letters append the access key, as in "(&F)".
    constexpr int AppendedKeyLength = 4;
    // This must come before the '&' is removed, or "Open(&O)..." would end as "Open(O)" and not as
    // "Open".
    if (const qsizetype key = menuText.indexOf("(&"); key >= 0)
        menuText.remove(key, AppendedKeyLength);
    return menuText.remove('&').remove("...");
}
