#include "menus/StateFade.h"

#include "graphics/Scene.h"
#include "menus/MenuEnv.h"

namespace menus {

void StateFade::Begin(uint32_t fromColour, uint32_t toColour) {
    from = fromColour;
    to = toColour;
    time = 0.0f;
    fading = true;
    target = CurrentState();
}

bool StateFade::HoldStateChange() {
    if (NextState() == CurrentState()) return false;
    const bool again = fading && target == NextState();
    target = NextState();
    SetNextState(CurrentState());
    fading = true;
    return !again;
}

void StateFade::Draw(float length) {
    if (!fading) return;
    time += FrameDt();
    Scene::ScreenFade(from, to, time);
    if (time < length) return;
    time = 0.0f;
    SetNextState(target);
    fading = false;
    const bool wasFadeOut = from == kFadeOutFrom;
    from = wasFadeOut ? kFadeInFrom : kFadeOutFrom;
    to = wasFadeOut ? kFadeInTo : kFadeOutTo;
}

} // namespace menus
