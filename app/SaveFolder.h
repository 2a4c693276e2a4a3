#pragma once
// The save folder: "Pennywick" in the user's Documents folder, created when missing.
// On Linux the Documents folder is $XDG_DOCUMENTS_DIR, else the XDG_DOCUMENTS_DIR entry of
// user-dirs.dirs in the XDG config folder, else ~/Documents. On Windows it is the shell's
// known Documents folder. On both, $XDG_DOCUMENTS_DIR, when set, takes its place (the scenario
// runner and the tests give each run a folder of its own that way).

#include <string>

// The save folder's path with a trailing separator; creates the folder when it is missing
// (a failure to create it is ignored).
std::string SaveFolder();

// The Documents folder without a trailing separator (not created).
std::string DocumentsFolder();
