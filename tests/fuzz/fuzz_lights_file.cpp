// Light lists of the levels.
#include "FuzzSupport.h"

#include "graphics/Light.h"
#include "objects/Scene.h"
#include "levels/LevelLights.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::WriteScratchFile("fuzz.lights", data, size);
    FUZZ_CHECK(LevelLights::LoadLights(path));
    FUZZ_CHECK(Scene::lights.size() <= 10000);
    for (const Light* light : Scene::lights) {
        FUZZ_CHECK(light->shape >= 0 && light->shape <= 8);
        FUZZ_CHECK(light->archetype >= 0 && light->archetype <= 2);
        FUZZ_CHECK(fuzz::Finite(light->x) && fuzz::Finite(light->y));
        FUZZ_CHECK(fuzz::Finite(light->width) && fuzz::Finite(light->height));
        FUZZ_CHECK(fuzz::Finite(light->pulseDuration) && light->pulseDuration > 0.0f);
        if (light->parent)
            FUZZ_CHECK(std::find(Scene::lights.begin(), Scene::lights.end(), light->parent) !=
                       Scene::lights.end());
    }
    for (Light* light : Scene::lights)
        delete light;
    Scene::lights.clear();
    return 0;
}
