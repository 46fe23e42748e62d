/*
 * Installs a translator for each Chinese catalogue that loads, if the first interface language is
 * Chinese.
 */
#include "shell/app/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void InstallLanguage(QObject& owner)
{
    if (QLocale(QLocale().uiLanguages().value(0)).language() != QLocale::Chinese)
        return;

    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Qt searches the translator installed last first, so the program's own texts win over Qt's.
    for (const QString& file : {qtFolder + "/qtbase_zh_CN", qtFolder + "/qtwebengine_zh_CN",
                                QString(":/translations/wayfarer_zh_CN")}) {
        auto* translator = new QTranslator(&owner);
        if (translator->load(file))
            QCoreApplication::installTranslator(translator);
    }
}
