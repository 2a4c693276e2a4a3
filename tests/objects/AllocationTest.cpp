// A running effect must not touch the heap: every particle comes from the pool sized once in
// Init, and the live and dead lists keep the capacity they were given. The global allocation
// functions of this test binary are replaced so that allocations can be counted.
#include "ObjectsTestSupport.h"

#include "graphics/Mesh.h"
#include "graphics/Renderer.h"
#include "objects/CircularEmitter.h"
#include "objects/RectangularEmitter.h"
#include "objects/SpriteLayer.h"

#include <cstdlib>
#include <new>

namespace {
bool counting = false;
long allocations = 0;
} // namespace

// Kept out of line: once inlined, the compiler pairs the malloc behind a new with the free
// behind a delete and warns of a mismatch that is none (both sides are replaced here).
[[gnu::noinline]] void* operator new(std::size_t size) {
    if (counting) ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using objtest::SceneFixture;

// Counts the allocations made while f runs.
template <class F> long CountAllocations(F&& f) {
    allocations = 0;
    counting = true;
    f();
    counting = false;
    return allocations;
}

class AllocationTest : public SceneFixture {
  protected:
    Mesh quad; // never uploaded: drawing goes through the renderer's no-context path
    void SetUp() override {
        SceneFixture::SetUp();
        ObjectManager::defaultMesh = &quad;
        Renderer::blendMode = Renderer::BLEND_NORMAL;
    }
};

TEST_F(AllocationTest, CounterSeesAnAllocation) {
    int* volatile p = nullptr;
    EXPECT_EQ(CountAllocations([&] { p = new int(3); }), 1);
    delete p;
}

TEST_F(AllocationTest, RunningEmittersAllocateNothingPerFrame) {
    // Continuous effects whose particles die and are reborn all the time, in both layers,
    // updated by the object manager and drawn by their layers.
    auto* fountain = new ParticleEmitter;
    fountain->emitRate = 400;
    fountain->infinite = true;
    fountain->lifetimeMin = 0.2f;
    fountain->lifetimeMax = 0.6f;
    fountain->velocityStartMin = 50.0f;
    fountain->velocityStartMax = 150.0f;
    fountain->directionAngleMax = 360.0f;
    fountain->sizeStartMin = fountain->sizeStartMax = Vec2{8, 8};
    fountain->colorStartMin = 0xFF000000;
    fountain->colorStartMax = 0xFFFFFFFF;
    fountain->useBlendMode = true;
    ObjectManager::Create(fountain, OBJ_HUD_EMITTER, Vec2{0, 0}, 0, Vec2{1, 1});

    auto* ring = new CircularEmitter;
    ring->emitRate = 300;
    ring->infinite = true;
    ring->lifetimeMin = 0.1f;
    ring->lifetimeMax = 1.0f;
    ring->radiusMax = 40.0f;
    ring->velDirFromSpawnPos = true;
    ring->directionAngleMax = 360.0f;
    ring->emitInWorld = true;
    ObjectManager::Create(ring, OBJ_WORLD_EMITTER, Vec2{50, 50}, 0, Vec2{1, 1});

    auto* band = new RectangularEmitter("no/such/file");
    band->emitRate = 200;
    band->infinite = true;
    band->lifetimeMin = band->lifetimeMax = 0.5f;
    band->rectMinWidth = 100.0f;
    band->rectMaxWidth = 200.0f;
    band->rectMaxHeight = 100.0f;
    ObjectManager::Create(band, OBJ_HUD_EMITTER, Vec2{0, 0}, 0, Vec2{1, 1});

    for (int i = 0; i < 30; ++i)
        ObjectManager::UpdateObjects(); // past the first births
    const long made = CountAllocations([] {
        for (int frame = 0; frame < 240; ++frame) {
            ObjectManager::UpdateObjects();
            for (SpriteLayer* layer : Scene::layers)
                layer->Draw();
        }
    });
    EXPECT_EQ(made, 0);
    EXPECT_GT(fountain->liveParticles.size(), 50u);
    EXPECT_GT(ring->liveParticles.size(), 20u);
    EXPECT_GT(band->liveParticles.size(), 20u);
}

} // namespace
