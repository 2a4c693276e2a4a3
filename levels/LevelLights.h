#pragma once
// The lights of a level, read from its ".lights" file into the scene's light list. A light
// belongs to a room; the lights of rooms the hero has not entered yet start dark, the
// keeper's lair (room 0) is always lit.
#include <string>

namespace LevelLights {

// The file the scene's lights were last read from.
extern std::string currentFile;

// Appends the lights of the file to the scene's light list and resolves their parents.
// False (nothing added) when the file cannot be opened. A file that stops making sense
// keeps the lights read before that point.
bool LoadLights(const std::string& path);

} // namespace LevelLights
