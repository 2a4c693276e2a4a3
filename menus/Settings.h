#pragma once
// The player's sound and screen choices, kept between runs in "settings.txt" in the save
// folder: "Sound 0|1" and "Fullscreen 0|1", one per line. A missing or damaged file gives
// sound on and full screen.
#include <string>

namespace menus {
namespace Settings {

constexpr const char* kFileName = "settings.txt";

struct Values {
    bool sound = true;
    bool fullscreen = true;
};

std::string Format(const Values& values);
// False (and the defaults in out) when the text is not a whole settings file.
bool Parse(const std::string& text, Values& out);

Values Load();
// Replaces the file whole, the way the saves are written.
bool Save(const Values& values);

} // namespace Settings
} // namespace menus
