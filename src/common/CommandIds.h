// The ids of all commands. Stored toolbars and keys refer to the numbers, so these never change.
#pragma once

#include "platform/kit/Command.h"

namespace Cmd {

// The groups follow the subject, not the numbers, so neighbours here may lie far apart. The
// compiler accepts one number under two names, so a new id has to be compared with all the others
// and with the ranges below, some of which lie in the gaps between single commands.
enum Id : CommandId
{
    // File
    NewPage = 32823,
    NewHomePage = 32832,
    DuplicatePage = 32833,
    NewPageFromClipboard = 32834,
    OpenInSystemBrowser = 33065,
    Open = 32859,
    OpenFiles = 33001,
    ClosePage = 32825,
    CloseAll = 32826,
    CloseOthers = 32956,
    CloseErrorPages = 33062,
    ReopenClosed = 32827,
    Save = 32860,
    SaveAsHtml = 32861,
    SaveCopy = 32864,
    SaveAllPages = 33047,
    PageSetup = 32855,
    Print = 32854,
    PrintPreview = 32856,
    SendPage = 32899,
    SendLink = 32900,
    DesktopShortcut = 32901,
    Properties = 32852,
    WorkOffline = 32851,
    Exit = 57665,

    // Edit
    EditUndo = 57643,
    EditRedo = 57644,
    EditCut = 57635,
    EditCopy = 57634,
    EditPaste = 57637,
    EditSelectAll = 57642,
    Find = 33000,
    DesignMode = 32863,
    EditCookie = 33049,

    // View
    ViewToolBar = 59392,
    ViewSearchBar = 32841,
    ViewStatusBar = 59393,
    TextLabels = 33071,
    LockToolbar = 33053,
    Customize = 32770,
    ViewSideBar = 32912,
    ViewFavorites = 32943,
    ViewHistory = 32967,
    EditorPane = 33015,
    TabsAtBottom = 33052,
    // Not in the order of the numbers: SkinPink, with 33059, is the lowest of the three, so a
    // range over them would have to begin there.
    SkinXp = 33060,
    SkinPink = 33059,
    SkinClassic = 33061,
    // These five must stay consecutive, 32882 to 32886, because TextSizes is given by its first
    // and last member alone.
    TextLargest = 32882,
    TextLarger = 32883,
    TextMedium = 32884,
    TextSmaller = 32885,
    TextSmallest = 32886,
    ViewSource = 32849,
    ViewText = 33066,
    AutoScroll = 32879,
    FullScreen = 32944,

    // Navigate
    GoBack = 32842,
    GoForward = 32843,
    UpOneLevel = 32933,
    GoHome = 32844,
    Stop = 32845,
    StopAll = 32846,
    Refresh = 32847,
    RefreshAll = 32848,
    PrevTab = 33043,
    NextTab = 33045,
    FocusAddressBar = 33051,
    AddressCaretLeft = 33055,
    AddressCaretRight = 33056,
    GoTo = 32911,

    // Search bar and web services
    SearchBox = 32836,
    Search = 32875,
    SearchAll = 61223,
    CustomizeEngines = 32998,
    FindNextWord = 32837,
    HighlightWords = 32878,
    EditTranslateEngines = 33041,

    // Favorites
    AddFavorite = 32830,
    OrganizeFavorites = 32835,
    ImportFavorites = 32897,
    ExportFavorites = 32898,

    // Tab menu
    CloseTab = 32839,
    CloseSameDomain = 33079,
    CloseAllButThis = 33080,
    RefreshTab = 33077,
    StopTab = 33078,
    LockTab = 33063,
    AddTabToFavorites = 32977,
    TabProperties = 32907,

    // Tools
    Mail = 32877,
    AddressBook = 32908,
    AnalyzePage = 33067,
    ScanLinks = 32906,
    ClonePage = 33046,
    MyIp = 32995,
    PageIp = 32996,
    PingServer = 33064,
    EnableProxy = 33072,
    AutoChangeProxy = 33075,
    UpdateProxyList = 33074,
    CheckAnonymity = 33076,
    OrganizeProxies = 33073,
    DefaultBrowser = 32881,
    Hide = 32910,
    InternetOptions = 32857,
    // With 61270 the highest id here, which a signed 16-bit number could not hold.
    SecurityDialog = 61270,
    Options = 32858,

    // Cleaning
    CleanAll = 32894,
    CleanCookies = 32889,
    CleanCache = 32891,
    CleanHistory = 32890,
    CleanAddresses = 32892,
    CleanSearch = 32893,
    CleanTempFiles = 32969,
    EmptyRecycleBin = 32971,
    CleanRecentDocs = 32954,
    CleanRunHistory = 32972,
    CleanFindFilesHistory = 32973,
    CleanFindComputerHistory = 32974,
    CleanAutoCompletePasswords = 32970,
    CleanAutoCompleteForms = 32975,

    // Browsing options
    LoadSounds = 32926,
    LoadImages = 32927,
    DisableScripts = 32928,
    DisableActiveX = 32929,
    DisableJava = 32930,
    LoadVideos = 32931,
    LoadAnimations = 32932,
    KillPopup = 33013,
    Silent = 32994,
    NoStatusText = 33057,
    AutoComplete = 33038,
    ClickSound = 33081,
    NewOnAddress = 33042,
    NewWindowActive = 32986,
    NewWindowFollow = 32987,
    StartupBlank = 32983,
    StartupHome = 32984,
    StartupLastPages = 32985,
    // Apart from the other startup choices, which are 32983 to 32985, so a single range cannot
    // cover all four without taking in other commands.
    StartupUrlList = 33007,
    CustomizeUrlList = 33008,

    // Speech
    ReadAloud = 32960,
    SpeakClipboard = 32997,
    StopSpeech = 32961,
    ShowCharacter = 32962,
    CharacterDownloadPage = 33002,
    SpeechEngineDownloadPage = 33006,

    // Help
    Help = 32862,
    KeyboardList = 32850,
    // The one id far below the rest, and outside every range.
    ShowTip = 113,
    VisitWebSite = 32829,
    CheckNewVersion = 33012,
    SendComments = 32999,
    TellFriend = 32991,
    AppAbout = 57664,
};

// Rows of the table that share a handler
inline constexpr CommandRange TextSizes{TextLargest, TextSmallest};
inline constexpr CommandRange DownloadOptions{LoadSounds, LoadAnimations};

// Items of generated lists
inline constexpr CommandRange WebDirectoryItems{12288, 16128};
// Both ends belong to a range: this one stops at 24575 and SearchWords begins at 24576, so neither
// can grow towards the other.
inline constexpr CommandRange Characters{16384, 24575}; // as many as a menu can hold
inline constexpr CommandRange SearchWords{24576, 24656};
// Three blocks of 16 follow one another without a gap, up to 25135. A longer list of closed pages
// would run into the news clients.
inline constexpr CommandRange ClosedPages{25088, 25103};
inline constexpr CommandRange NewsClients{25104, 25119};
inline constexpr CommandRange ContactsClients{25120, 25135};
inline constexpr CommandRange TranslateEngines{25344, 25439};
inline constexpr CommandRange MailClients{25440, 25455};
// Starts at 25457, so 25456 belongs to no range, and there is room for 15 editors where the mail
// clients have 16.
inline constexpr CommandRange HtmlEditors{25457, 25471};
inline constexpr CommandRange Proxies{25600, 25855};
// Holds 513 ids, both ends counted, and BackHistory follows at once with 29185.
inline constexpr CommandRange SearchEngines{28672, 29184};
inline constexpr CommandRange BackHistory{29185, 29194};
// Ten ids, as for BackHistory. The six numbers from 29195 to 29200 between the two are unused.
inline constexpr CommandRange ForwardHistory{29201, 29210};
inline constexpr CommandRange UpLevels{29440, 29488};
inline constexpr CommandRange GotoServices{29696, 29824};
// Begins right after GotoServices, and has room for 513 entries.
inline constexpr CommandRange Windows{29825, 30337};
// From here on the ranges lie among the numbers of the single commands, so a free-looking number
// there may belong to a list.
inline constexpr CommandRange UserTools{32806, 32815};
// The encodings are split in two because there is no room to go on: LoadSounds is 32926, just past
// this block's end. Code that handles encodings has to consider MoreEncodings too.
inline constexpr CommandRange Encodings{32913, 32924};
inline constexpr CommandRange MoreEncodings{33022, 33036};
inline constexpr CommandRange EditWebDirectory{33083, 33097};
inline constexpr CommandRange Voices{33100, 33142};

} // namespace Cmd

// The values count up from 0 in the order written, so a name inserted in the middle renumbers
// those after it, unlike the ids above. The lists do not match the ranges one to one: Favorites
// has no range in Cmd, and MoreEncodings no list of its own.
enum class MenuListId : int
{
    BackHistory,
    Characters,
    ClosedPages,
    ContactsClients,
    Encodings,
    Favorites,
    ForwardHistory,
    GotoServices,
    HtmlEditors,
    MailClients,
    NewsClients,
    Proxies,
    SearchEngines,
    SearchWords,
    TranslateEngines,
    UpLevels,
    UserTools,
    Voices,
    WebDirectory,
    Windows,
};
