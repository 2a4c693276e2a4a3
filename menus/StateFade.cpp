/*
 * Delays a requested game state change behind a timed veil: HoldStateChange parks the request in
 * target, and Draw hands it back to GameStateManager::next once the clock reaches the length.
 */
#include "menus/StateFade.h"

#include "app/FrameRateController.h"
#include "app/GameStateManager.h"
#include "objects/Scene.h"

namespace menus {

void StateFade::Begin(uint32_t fromColour, uint32_t toColour) {
    from = fromColour;
    to = toColour;
    time = 0.0f;
    fading = true;
    // Targeting the current state makes the end of this fade request no change.
    target = GameStateManager::current;
}

bool StateFade::HoldStateChange() {
    if (GameStateManager::next == GameStateManager::current) return false;
    // Compared before target is overwritten below.
    const bool again = fading && target == GameStateManager::next;
    target = GameStateManager::next;
    GameStateManager::next = GameStateManager::current;
    fading = true;
    return !again;
}

void StateFade::Draw(float length) {
    if (!fading) return;
    time += static_cast<float>(FrameRateController::frameTime);
    Scene::ScreenFade(from, to, time);
    if (time < length) return;
    time = 0.0f;
    GameStateManager::next = target;
    fading = false;
    const bool wasFadeOut = from == kFadeOutFrom;
    from = wasFadeOut ? kFadeInFrom : kFadeOutFrom;
    to = wasFadeOut ? kFadeInTo : kFadeOutTo;
}

} // namespace menus
