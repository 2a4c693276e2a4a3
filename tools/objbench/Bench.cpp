// Timings of the object manager's update walk, the layers' draw walk and particle work, for
// scenes larger than the game's busiest screens. Reports medians over many frames.
#include "ObjBench.h"

#include "app/FrameRateController.h"
#include "graphics/GraphicsSystem.h"
#include "graphics/Mesh.h"
#include "graphics/Renderer.h"
#include "objects/CircularEmitter.h"
#include "objects/ObjectManager.h"
#include "objects/Scene.h"
#include "objects/SpriteText.h"
#include "resources/ResourceManager.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace objbench {

namespace {

using Clock = std::chrono::steady_clock;

// Both values are milliseconds per frame.
struct Figures {
    double median = 0.0;
    double p95 = 0.0;
};

// Runs f once per frame for the given number of frames and returns its cost in milliseconds.
Figures Time(int frames, const std::function<void()>& f) {
    // The clock is read before each result is stored, so keeping the list costs nothing in the
    // figures.
    std::vector<double> ms;
    ms.reserve(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        const auto start = Clock::now();
        f();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    // Needs at least one frame, since an empty list has no element to read. 200 frames pick
    // ms[100] and ms[190], 600 pick ms[300] and ms[570].
    return Figures{ms[ms.size() / 2], ms[ms.size() * 95 / 100]};
}

void Report(const char* what, const Figures& f) {
    std::printf("%-58s median %8.3f ms   p95 %8.3f ms\n", what, f.median, f.p95);
}

// Steps 0, 1, 2 and back to 0. The 3 must match the number of AddState calls made per object in
// FillScene, or the machine would ask for a state that is not there.
void Advance(GameObj* self) {
    self->states.nextState = (self->states.currentState + 1) % 3;
}

// Plain sprites spread over the screen in the world and HUD layers, some animated, some with
// a running state machine, as the busiest level screens have them.
void FillScene(int sprites, Animation* animation) {
    // Position and settings follow from the index alone, so each run builds the same scene. x
    // stays within -650 to 649 and y within -370 to 369; sprite 100 lands at 1100 - 650 = 450 and
    // 120 - 370 = -250.
    for (int i = 0; i < sprites; ++i) {
        const float x = static_cast<float>((i * 37) % 1300 - 650);
        const float y = static_cast<float>((i * 53) % 740 - 370);
        const int32_t type = i % 2 == 0 ? OBJ_HUD_SPRITE : OBJ_ROOM;
        // Subtracting the index gives each sprite its own colour while the top byte stays 0x80,
        // which holds for far more sprites than the bench creates.
        GameObj* obj = ObjectManager::Create(new GameObj, type, Vec2{x, y}, i % 50, Vec2{40, 40},
                                             static_cast<float>(i % 360), nullptr,
                                             0x80FFFFFF - static_cast<uint32_t>(i));
        obj->tinted = true;
        // Of 400 sprites, 134 are animated and 80 get a state machine; multiples of 15 have both.
        // All share the caller's one animation, which must outlive them.
        if (i % 3 == 0) {
            obj->SetAnimation(animation);
            obj->animPlaying = true;
            obj->animLoop = true;
        }
        if (i % 5 == 0) {
            obj->states.AddState(nullptr, Advance, nullptr);
            obj->states.AddState(nullptr, Advance, nullptr);
            obj->states.AddState(nullptr, Advance, nullptr);
        }
    }
    // One text per 20 sprites, so 400 sprites bring 20 texts, stacked downwards from y = 300 to y
    // = -80.
    for (int i = 0; i < sprites / 20; ++i) {
        auto* text = ObjectManager::Create(new SpriteText(-1, "GOLD 1234"), OBJ_HUD_TEXT,
                                           Vec2{-600.0f, 300.0f - 20.0f * i}, 60, Vec2{15, 19});
        (void)text;
    }
}

// Continuous emitters that keep a few thousand particles alive between them.
std::vector<ParticleEmitter*> FillParticles(int emitters, uint32_t rate, float lifetime) {
    // The object manager holds the emitters; this list only lets the caller count particles and
    // must not be used after DestroyAllObjects.
    std::vector<ParticleEmitter*> out;
    for (int i = 0; i < emitters; ++i) {
        auto* e = new CircularEmitter;
        e->emitRate = rate;
        e->infinite = true;
        e->persistent = true;
        e->lifetimeMin = lifetime * 0.5f;
        e->lifetimeMax = lifetime;
        e->radiusMax = 30.0f;
        e->velDirFromSpawnPos = true;
        e->velocityStartMin = 50.0f;
        e->velocityStartMax = 200.0f;
        e->directionAngleMax = 360.0f;
        e->rotationSpeedMin = -90.0f;
        e->rotationSpeedMax = 90.0f;
        e->sizeStartMin = e->sizeStartMax = Vec2{8, 8};
        e->sizeEndMin = e->sizeEndMax = Vec2{2, 2};
        e->colorStartMin = 0xFFFFD040;
        e->colorStartMax = 0xFFFFD0FF;
        e->colorEndMin = e->colorEndMax = 0x00FF4000;
        e->useBlendMode = true;
        // Four emitters stand at x = -400, -150, 100 and 350, alternating between the world and
        // HUD types so that both kinds are drawn.
        out.push_back(ObjectManager::Create<ParticleEmitter>(
            e, i % 2 ? OBJ_HUD_EMITTER : OBJ_WORLD_EMITTER,
            Vec2{-400.0f + 250.0f * static_cast<float>(i), 0.0f}, 40, Vec2{1, 1}));
    }
    return out;
}

size_t LiveParticles(const std::vector<ParticleEmitter*>& emitters) {
    size_t n = 0;
    for (const ParticleEmitter* e : emitters)
        n += e->liveParticles.size();
    return n;
}

} // namespace

// Each scene is filled, timed for update, timed for draw and destroyed before the next, so no
// figure includes leftovers. Returns 1 when the window cannot be opened or a GL error spoils the
// run, 0 otherwise.
int RunBenchmarks(bool withGL) {
    std::string why;
    if (withGL && !OpenGLWindow(why)) {
        std::fprintf(stderr, "pennywick_objbench: %s\n", why.c_str());
        return 1;
    }
    // A figure measured while GL calls fail is no figure: the run stops at the first one.
    bool failed = false;
    // The figures are an argument, so the timing has finished by the time the errors are read.
    // GLErrors counts from the opening of the window, so an error during setup also rejects the
    // first figure. Once failed is set it stays set: a later timing in the same pass still runs
    // but prints nothing.
    auto report = [&](const char* what, const Figures& f) {
        std::string first;
        const std::size_t errors = withGL ? GLErrors(first) : 0;
        if (errors > 0 && !failed)
            std::fprintf(stderr,
                         "pennywick_objbench: %zu GL errors while timing \"%s\" (first: %s); "
                         "no figures from this run are valid\n",
                         errors, what, first.c_str());
        failed = failed || errors > 0;
        if (!failed) Report(what, f);
    };
    std::printf("object bench (%s draw)\n", withGL ? "real GL" : "no GL context: CPU side only");
    Animation* letters = nullptr;
    Animation* numbers = nullptr;
    if (withGL) {
        Scene::Init();
    } else {
        // Without a context the glyph sheets cannot load; empty stand-ins keep the text path
        // (untextured glyphs) without a page of load warnings.
        Scene::AddLayer("worldParalax", -1, "BackCam");
        Scene::AddLayer("world", 0, "WorldCamera");
        Scene::AddLayer("world_no_lights", 1, "WorldCamera");
        Scene::AddLayer("hud", 2, "HUDCamera");
        letters = ResourceManager::animations["letters"] = new Animation;
        numbers = ResourceManager::animations["numbers_white"] = new Animation;
    }
    // With GL the quad belongs to GraphicsSystem; without it the mesh is made here and deleted at
    // the end.
    Mesh* quad = withGL ? static_cast<Mesh*>(GraphicsSystem::getQuad()) : new Mesh;
    ObjectManager::defaultMesh = quad;
    FrameRateController::frameTime = 1.0 / 60.0;
    // A fixed seed gives std::rand the same sequence on each run, so results can be compared.
    std::srand(7);

    // Four frames of 0.05 s change every three updates and loop after twelve. Their textures are
    // null, so no image file is needed.
    auto* animation = new Animation;
    animation->name = "bench";
    animation->frameCount = 4;
    for (int i = 0; i < 4; ++i) {
        animation->frames.push_back(nullptr);
        animation->durations.push_back(0.05f);
    }

    const int frames = withGL ? 200 : 600;
    // Present is inside the timed function, so the draw figures with real GL include showing the
    // frame.
    auto drawFrame = [&] {
        Renderer::BeginFrame();
        Scene::Draw();
        GraphicsSystem::EndFrame();
        if (withGL) GraphicsSystem::Present();
    };

    for (int sprites : {400, 2000}) {
        if (failed) break;
        FillScene(sprites, animation);
        char label[96];
        std::snprintf(label, sizeof label, "update walk, %d sprites + %d texts", sprites,
                      sprites / 20);
        report(label, Time(frames, [] { ObjectManager::UpdateObjects(); }));
        std::snprintf(label, sizeof label, "draw walk (4 layers), %d sprites + %d texts", sprites,
                      sprites / 20);
        report(label, Time(frames, drawFrame));
        ObjectManager::DestroyAllObjects();
    }

    for (uint32_t rate : {500u, 1500u}) {
        if (failed) break;
        std::vector<ParticleEmitter*> emitters = FillParticles(4, rate, 1.2f);
        // 120 updates are 2 s of game time, longer than the longest lifetime of 1.2 s, so the
        // first particles are gone before timing starts.
        for (int i = 0; i < 120; ++i)
            ObjectManager::UpdateObjects(); // reach a steady state
        // Counted before the timed frames, so the label gives the number at the start and the
        // count may drift slightly during them.
        const size_t live = LiveParticles(emitters);
        char label[96];
        std::snprintf(label, sizeof label, "particle update, 4 emitters, %zu live", live);
        report(label, Time(frames, [] { ObjectManager::UpdateObjects(); }));
        std::snprintf(label, sizeof label, "particle draw, 4 emitters, %zu live", live);
        report(label, Time(frames, drawFrame));
        ObjectManager::DestroyAllObjects();
    }

    // The animation may only go now, after DestroyAllObjects has removed the sprites pointing to
    // it.
    Scene::Clear();
    delete animation;
    if (withGL) {
        CloseGLWindow();
    } else {
        // The shared pointer and the map entries are cleared before the objects behind them are
        // deleted, so neither is left dangling.
        ObjectManager::defaultMesh = nullptr;
        delete quad;
        ResourceManager::animations.erase("letters");
        ResourceManager::animations.erase("numbers_white");
        delete letters;
        delete numbers;
    }
    return failed ? 1 : 0;
}

} // namespace objbench
