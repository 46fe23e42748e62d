// The values of the profile that more than one class uses. A tool declares its own beside its code.
#pragma once

#include "platform/desktop/Profile.h"

// The profile keeps these numbers under "startuptype", so renumbering them would change what
// stored profiles mean. 0 names no mode.
enum StartupType
{
    StartupBlankPage = 1,
    StartupLastPages = 2,
    StartupHomePage = 3,
    StartupAddressList = 4,
};

// Stored as numbers too, under "skin": a new skin needs a number of its own.
enum SkinType
{
    SkinFlat = 0,
    SkinPink = 1,
    SkinClassic = 2,
};

namespace Settings {

// A constant joins a section, a key and, where one is given, a default. The key's exact spelling
// finds the stored value, so "NostatusText" must stay as it is, while the C++ name may change.
inline constexpr BoolSetting NewWindowFollow{"option", "bNewWindowFollow", true};
inline constexpr BoolSetting NewWindowActive{"option", "bNewWindowActive", false};
inline constexpr BoolSetting NoStatusText{"option", "NostatusText", false};
inline constexpr BoolSetting Sound{"option", "bSound", true};
inline constexpr BoolSetting Silent{"option", "bSilent", true};
inline constexpr BoolSetting KillPopup{"option", "KillPopup", true};
inline constexpr IntSetting Skin{"option", "skin", SkinFlat};
inline constexpr BoolSetting FullScreen{"option", "fullscreen", false};
inline constexpr BoolSetting NewOnAddress{"option", "NewOnAddress", true};
inline constexpr BoolSetting NoPromptDragSaving{"option", "NoPromptDragSaving", false};

inline constexpr IntSetting StartupMode{"startup", "startuptype", StartupLastPages};

inline constexpr BoolSetting NoScript{"Settings", "NoScript", false};
inline constexpr BoolSetting NoActiveX{"Settings", "NoActivex", false};
inline constexpr BoolSetting NoJava{"Settings", "NoJava", false};
inline constexpr BoolSetting ToolbarLock{"Settings", "ToolbarLock", false};
inline constexpr IntSetting FontSize{"Settings", "DefFontSize", 2};
inline constexpr BoolSetting TabsOnTop{"Settings", "tabtop", true};
inline constexpr BoolSetting StatusBarVisible{"Settings", "statusbarvisible", true};

// No default is given here, so a reader must be ready for a profile that holds no value yet.
inline constexpr BinarySetting LastVisit{"navigate", "lastvisit"};

inline constexpr BoolSetting Maximized{"MainFrame", "bMax", false};

inline constexpr BoolSetting ShowCleanDialog{"CleanDlg", "show", true};
inline constexpr BoolSetting NoTipAtStartup{"Tip", "StartUp", false};
inline constexpr StringSetting Build{"version", "build"};

// A bare host name: Product::MakerAddress puts the scheme before it and the path right after it,
// so the path must bring its own leading slash.
inline constexpr StringSetting MakerHost{"hosts", "maker", "wayfarer.example"};

} // namespace Settings
