#pragma once
// A short notice at the bottom of the screen, in the bitmap font, telling the player that the
// game's progress is not being saved. It lives among the running state's objects, counts its
// own time and removes itself; a state's Free removes it with everything else.
#include <string>

namespace menus {
namespace SaveNotice {

constexpr const char* kText = "PROGRESS IS NOT BEING SAVED";
constexpr float kSeconds = 6.0f;

// Shows the notice, or restarts its time when it is already on the screen.
void Show();
// Whether the notice is on the screen now.
bool Showing();

// Logs one warning line (operation is "Class::Function") naming the file and the reason, then
// shows the notice.
void Report(const std::string& operation, const std::string& path, const std::string& reason);

} // namespace SaveNotice
} // namespace menus
