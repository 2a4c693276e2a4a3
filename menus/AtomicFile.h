#pragma once
// Whole-file replacement that never leaves a half-written file behind: the new contents go to
// a temporary file of its own beside the old one, are flushed to the disk, and then renamed
// over it. Two processes saving the same file at once each write their own temporary file, so
// a reader always finds one whole version.
#include <string>

namespace menus {

// Returns false (and leaves any previous file untouched) when any step fails; errno then
// tells why. Temporary files that a killed run left beside the same file are removed first.
bool WriteFileAtomically(const std::string& path, const std::string& contents);

// Reads a whole regular file; false when it cannot be opened or is not a regular file (a
// folder in the file's place counts as no file).
bool ReadWholeFile(const std::string& path, std::string& contents);

// The name every temporary file of path begins with; the writer's process id and a number
// follow it.
std::string TemporaryPrefix(const std::string& path);

} // namespace menus
