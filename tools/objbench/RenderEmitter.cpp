// Draws one emitter file on a real GL context at a few moments of its life and writes the
// moments side by side into one PNG, so that an effect can be judged by eye.
#include "ObjBench.h"

#include "app/FrameRateController.h"
#include "graphics/GraphicsSystem.h"
#include "graphics/Mesh.h"
#include "graphics/Renderer.h"
#include "graphics/Screenshot.h"
#include "objects/CircularEmitter.h"
#include "objects/ObjectManager.h"
#include "objects/RectangularEmitter.h"
#include "objects/Scene.h"
#include "platform/ImageFile.h"
#include "resources/ResourceManager.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace objbench {

namespace {

// The length test comes first because s.size() - n would wrap around for a string shorter than the
// suffix.
bool EndsWith(const std::string& s, const char* suffix) {
    const size_t n = std::strlen(suffix);
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

// The ending of the file name picks the class, case included: "smoke.Circular" makes a
// CircularEmitter, and a name with neither ending a plain ParticleEmitter.
ParticleEmitter* MakeEmitter(const std::string& file) {
    if (EndsWith(file, ".Circular")) return new CircularEmitter(file);
    if (EndsWith(file, ".Rectangular")) return new RectangularEmitter(file);
    return new ParticleEmitter(file);
}

// A dim outline the size of a HUD unit icon (100 x 100) at the origin, for scale.
class ScaleMark : public GameObj {};

} // namespace

// Steps one emitter through the requested times and copies a crop of the frame at each into a
// shared sheet. Returns 0 only once the PNG is written.
int RenderEmitter(const RenderOptions& options) {
    std::string why;
    if (!OpenGLWindow(why)) {
        std::fprintf(stderr, "pennywick_objbench: %s\n", why.c_str());
        return 1;
    }
    Scene::Init();
    ObjectManager::defaultMesh = GraphicsSystem::getQuad();
    Texture* texture = nullptr;
    if (!options.textureFile.empty())
        texture = ResourceManager::LoadTexture(options.textureFile, "effect", false);

    std::srand(1);
    const int32_t type = options.hud ? OBJ_HUD_EMITTER : OBJ_WORLD_EMITTER;
    auto* mark = ObjectManager::Create(new ScaleMark, type, Vec2{0, 0}, -10, Vec2{100, 100}, 0.0f,
                                       nullptr, 0xFF505A66);
    mark->mesh = GraphicsSystem::getMesh("Box");
    mark->tinted = true;
    ParticleEmitter* emitter = MakeEmitter(options.emitterFile);
    ObjectManager::CreateObject(emitter, type, Vec2{0, 0}, 0, Vec2{options.scale, options.scale},
                                0.0f, texture, 0xFFFFFFFF);
    // Kept apart because the emitter may be destroyed during the loop, when its own id could no
    // longer be read.
    const int32_t emitterId = emitter->id;
    // A shape number that is not in the table leaves the default mesh in place.
    if (options.lightShape >= 0) {
        auto shape = Scene::lightMeshes.find(options.lightShape);
        if (shape != Scene::lightMeshes.end()) emitter->mesh = shape->second;
    }

    const int cw = options.cropWidth;
    const int ch = options.cropHeight;
    const int count = static_cast<int>(options.times.size());
    // One row of the sheet spans all moments: the defaults give 4 * 420 = 1680 by 420 pixels at
    // four bytes each. It starts as zeros, so pixels that are not filled stay transparent.
    std::vector<uint8_t> sheet(static_cast<size_t>(cw) * count * ch * 4, 0);
    FrameRateController::frameTime = 1.0 / 60.0;

    double elapsed = 0.0;
    int frame = 0;
    for (int shot = 0; shot < count; ++shot) {
        // The emitter may end itself; it is only looked at while the manager still lists it.
        while (elapsed + 1e-9 < options.times[static_cast<size_t>(shot)]) {
            ObjectManager::UpdateObjects();
            elapsed += FrameRateController::frameTime;
            ++frame;
        }
        Renderer::BeginFrame();
        Renderer::clearColour = 0xFF282828; // dark grey
        Renderer::Clear();
        Scene::Draw();
        GraphicsSystem::EndFrame();

        std::vector<uint8_t> rgba;
        int32_t w = 0;
        int32_t h = 0;
        if (!Screenshot::ReadFrame(rgba, w, h)) {
            std::fprintf(stderr, "pennywick_objbench: cannot read the frame back\n");
            CloseGLWindow();
            return 1;
        }
        // Centres the crop on the frame, where the emitter's origin is drawn. In a 1366 x 768
        // frame a 420 x 420 crop starts at 473, 174.
        const int x0 = w / 2 - cw / 2;
        const int y0 = h / 2 - ch / 2;
        for (int y = 0; y < ch; ++y) {
            for (int x = 0; x < cw; ++x) {
                const int sx = x0 + x;
                const int sy = y0 + y;
                // A crop larger than the frame reaches past its edges; those pixels are skipped.
                if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
                const uint8_t* src = &rgba[(static_cast<size_t>(sy) * w + sx) * 4];
                // Rows are cw * count pixels wide and each shot is shifted by its own crop width.
                // With the defaults, shot 2 at x = 5, y = 1 is pixel 1680 + 840 + 5 = 2525, byte
                // 10100.
                uint8_t* dst = &sheet[(static_cast<size_t>(y) * cw * count + shot * cw + x) * 4];
                std::copy(src, src + 4, dst);
                // The alpha left by blending is replaced, so the picture shows the colours as they
                // looked on screen.
                dst[3] = 255;
            }
        }
        // A one-pixel divider between moments.
        for (int y = 0; shot > 0 && y < ch; ++y) {
            uint8_t* dst = &sheet[(static_cast<size_t>(y) * cw * count + shot * cw) * 4];
            dst[0] = dst[1] = dst[2] = 90;
        }
        // The pointer is compared before anything is read through it, so a destroyed emitter is
        // reported as finished without being touched.
        GameObj* listed = ObjectManager::FindObjectById(emitterId);
        const bool alive = listed == emitter && emitter->alive;
        std::printf("t=%.2fs frame %d: %zu live particles%s\n", elapsed, frame,
                    alive ? emitter->liveParticles.size() : size_t{0},
                    alive ? "" : " (emitter finished)");
    }

    std::string firstError;
    // Errors are read while the context still exists. If there are any, the file is not written at
    // all.
    const std::size_t errors = GLErrors(firstError);
    const bool ok =
        errors == 0 && platform::WritePNGFile(options.outFile, sheet.data(), cw * count, ch);
    ObjectManager::DestroyAllObjects();
    Scene::Clear();
    // Loaded textures are dropped before the window closes, while the context they belong to is
    // still there.
    ResourceManager::Reset();
    CloseGLWindow();
    // Tested before ok, which is false in this case too, so that GL errors are not reported as a
    // file that could not be written.
    if (errors > 0) {
        std::fprintf(stderr, "pennywick_objbench: %zu GL errors while drawing (first: %s)\n",
                     errors, firstError.c_str());
        return 1;
    }
    if (!ok) {
        std::fprintf(stderr, "pennywick_objbench: cannot write %s\n", options.outFile.c_str());
        return 1;
    }
    std::printf("wrote %s\n", options.outFile.c_str());
    return 0;
}

} // namespace objbench
