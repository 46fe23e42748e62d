/*
 * Holds the table behind the Encoding menu, tying each command id to a charset name and a
 * translatable title.
 */
#include "shell/pages/Encodings.h"

#include "platform/engine/PageEncoding.h"

std::span<const Encoding> Encoding::All()
{
    // The rows are not sorted by id, so an id has to be searched for and cannot be turned into a
    // position: 32918 and 32920 come first, while 32919 is twelfth. The first row carries
    // DetectedCharset in place of a literal charset name. QT_TR_NOOP only marks a title for
    // translation, and Title() translates it at each call. The array is static, so the span stays
    // valid after the return.
    static constexpr Encoding encodings[] = {
        {32918, DetectedCharset, QT_TR_NOOP("Auto-select")},
        {32920, "utf-8", QT_TR_NOOP("Unicode (UTF-8)")},
        {33036, "utf-7", QT_TR_NOOP("Unicode (UTF-7)")},
        {32914, "iso-ir-58", QT_TR_NOOP("Chinese Simplified (GB2312)")},
        {32915, "big5", QT_TR_NOOP("Chinese Traditional (Big5)")},
        {32917, "euc-jp", QT_TR_NOOP("Japanese (EUC)")},
        {32916, "iso-2022-jp", QT_TR_NOOP("Japanese (JIS)")},
        {32922, "shift-jis", QT_TR_NOOP("Japanese (Shift-JIS)")},
        {32924, "euc-kr", QT_TR_NOOP("Korean (EUC)")},
        {32923, "iso-2022-kr", QT_TR_NOOP("Korean (ISO)")},
        {32913, "iso-8859-1", QT_TR_NOOP("Western European (ISO)")},
        {32919, "us-ascii", QT_TR_NOOP("US-ASCII")},
        {33026, "iso-8859-6", QT_TR_NOOP("Arabic (ISO)")},
        {33024, "iso-8859-4", QT_TR_NOOP("Baltic (ISO)")},
        {33027, "iso-8859-2", QT_TR_NOOP("Central European (ISO)")},
        {33031, "iso-8859-5", QT_TR_NOOP("Cyrillic (ISO)")},
        {32921, "koi8-r", QT_TR_NOOP("Cyrillic (KOI8-R)")},
        {33022, "iso-8859-7", QT_TR_NOOP("Greek (ISO)")},
        {33029, "iso-8859-8", QT_TR_NOOP("Hebrew (ISO)")},
        {33033, "iso-8859-3", QT_TR_NOOP("South European (ISO)")},
        {33035, "iso-8859-9", QT_TR_NOOP("Turkish (ISO)")},
    };
    return encodings;
}
