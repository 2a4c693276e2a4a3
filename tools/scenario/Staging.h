#pragma once
// Set-up shortcuts for measurements: they put the running level into a state that would take
// a long played sequence to reach (like `goto`, they are not player input).

#include <string>

namespace scenario {

// "lights": every light of the level on. "battle": two large armies fight in the room nearest
// the middle of the view, with the combat panel and its particles. False (with a message) when
// the game is not in a level or has no room to fight in.
bool Stage(const std::string& what, std::string& error);

} // namespace scenario
