// The language of menus and dialogs: Simplified Chinese under a Chinese locale, and English under any other.
#pragma once

class QObject;

// The translations are in force while `owner` lives.
void InstallLanguage(QObject& owner);
