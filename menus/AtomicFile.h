#pragma once
// Whole-file replacement that never leaves a half-written file behind: the new contents go to
// a temporary file beside the old one, are flushed to the disk, and then renamed over it.
#include <string>

namespace menus {

// Returns false (and leaves any previous file untouched) when any step fails; errno then
// tells why.
bool WriteFileAtomically(const std::string& path, const std::string& contents);

// Reads a whole file; false when it cannot be opened.
bool ReadWholeFile(const std::string& path, std::string& contents);

} // namespace menus
