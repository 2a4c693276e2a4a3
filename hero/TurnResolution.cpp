#include "hero/TurnResolution.h"

namespace TurnResolution {

ResolutionStep step = ResolutionStep::Gather;

void Update() {}

bool Walk(GameObj*, Vec2) {
    return true;
}

void Reset() {
    step = ResolutionStep::Gather;
}

} // namespace TurnResolution
