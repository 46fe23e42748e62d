/*
 * Holds the fixed table of the web directory's categories, from which titles, list files and
 * command ranges are derived.
 */
#include "shell/frame/WebDirectory.h"

std::span<const WebCategory> WebCategory::All()
{
    // Each base opens a block of 256 ids, so bases must lie at least 0x100 apart: Arts covers
    // 0x3000 to 0x30FF, and Sports starts at 0x3100. The array is static, which keeps the returned
    // span valid.
    static constexpr WebCategory categories[] = {
        {QT_TR_NOOP("Arts"), "arts.ini", 0x3000},
        {QT_TR_NOOP("Business"), "business.ini", 0x3C00},
        {QT_TR_NOOP("Computers"), "computers.ini", 0x3D00},
        {QT_TR_NOOP("Games"), "games.ini", 0x3E00},
        {QT_TR_NOOP("Health"), "health.ini", 0x3B00},
        {QT_TR_NOOP("Home"), "home.ini", 0x3900},
        {QT_TR_NOOP("Kids and Teens"), "kid.ini", 0x3800},
        {QT_TR_NOOP("News"), "news.ini", 0x3700},
        {QT_TR_NOOP("Recreation"), "RECREATION.ini", 0x3A00},
        {QT_TR_NOOP("Reference"), "REFERENCE.ini", 0x3600},
        {QT_TR_NOOP("Regional"), "REGIONAL.ini", 0x3500},
        {QT_TR_NOOP("Science"), "science.ini", 0x3400},
        {QT_TR_NOOP("Shopping"), "shop.ini", 0x3300},
        {QT_TR_NOOP("Society"), "society.ini", 0x3200},
        {QT_TR_NOOP("Sports"), "sports.ini", 0x3100},
    };
    return categories;
}
