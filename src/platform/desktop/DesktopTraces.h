// Removes what the desktop and its programs remember of the user's doings. Failures are passed over.
#pragma once

enum class DesktopList
{
    RecentDocuments,
    RunCommands,
    FileSearches,
    ComputerSearches,
};

// As far as the list is kept in a plain file that is known here. Only the entries go: the rest of a
// program's settings stays.
void ClearDesktopList(DesktopList list);

// The trash of the home folder, and those of other drives where the desktop has a service for them.
void EmptyTrash();
