#pragma once
// The few things the menu code needs from the application core, in one place: the frame time,
// the save folder and the log.
#include <string>

namespace menus {

float FrameDt();
// The save folder followed by the file name.
std::string SavePath(const std::string& fileName);
void LogLine(const std::string& line);

// The game-state manager's current state and the request for the next one.
int CurrentState();
int NextState();
void SetNextState(int state);

} // namespace menus
