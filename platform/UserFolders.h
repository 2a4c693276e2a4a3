#pragma once
// Folders the system keeps for the user.
#include <string>

namespace platform {

// The user's Documents folder as the system names it (UTF-8, no trailing separator), created
// when missing; empty where the system has no such service (there the caller finds the folder
// by the desktop's own conventions) or when it fails.
std::string SystemDocumentsFolder();

} // namespace platform
