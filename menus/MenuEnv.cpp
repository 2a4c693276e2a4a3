/*
 * Forwards each call straight to the frame-rate controller, save folder, log or game-state manager
 * and keeps no state of its own.
 */
#include "menus/MenuEnv.h"

#include "app/FrameRateController.h"
#include "app/GameStateManager.h"
#include "app/Log.h"
#include "app/SaveFolder.h"

namespace menus {

float FrameDt() {
    return static_cast<float>(FrameRateController::frameTime);
}

// Joins the two strings as they are; no separator is added.
std::string SavePath(const std::string& fileName) {
    return SaveFolder() + fileName;
}

void LogLine(const std::string& line) {
    Log::Write(line);
}

int CurrentState() {
    return GameStateManager::current;
}
int NextState() {
    return GameStateManager::next;
}
void SetNextState(int state) {
    GameStateManager::next = state;
}

} // namespace menus
