// Asks the maker's host for the newest build, and offers its download page.
#pragma once

class ShellServices;

// Returns at once. The wait cursor shows until the answer does.
void CheckForNewVersion(ShellServices& shell);
