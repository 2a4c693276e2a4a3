#pragma once
// The object benchmark and effect viewer.
//
//   pennywick_objbench                      time the update walk, the draw walk and particles
//   pennywick_objbench --gl                 the same, the draw walk on a real GL context
//   pennywick_objbench render FILE OUT.png [--texture FILE] [--scale S] [--times a,b,c]
//                                           [--hud | --world] [--crop WxH]
//                                           [--light-shape N]
//                                           draw an emitter file at a few moments of its life
//                                           into one picture (needs a display)
#include <cstddef>
#include <string>
#include <vector>

namespace objbench {

int RunBenchmarks(bool withGL);

struct RenderOptions {
    std::string emitterFile;
    std::string outFile;
    std::string textureFile; // under assets/textures/, empty: untextured
    float scale = 1.0f;
    bool hud = true;
    std::vector<float> times{0.1f, 0.3f, 0.6f, 1.0f};
    int lightShape = -1; // draw particles with this light shape (0..8) instead of the quad
    int cropWidth = 420; // pixels around the emitter's origin kept per moment
    int cropHeight = 420;
};
int RenderEmitter(const RenderOptions& options);

// A hidden 1366 x 768 window with the renderer, the default meshes and the shipped shaders;
// false, with the reason in `why`, without a display or a context or when the shaders cannot
// be read or linked. From then on the game's log goes to a temporary file.
bool OpenGLWindow(std::string& why);
// The number of GL errors since the window opened (those the game logged and those still
// queued in GL), and the first of them in `first`.
std::size_t GLErrors(std::string& first);
void CloseGLWindow();

} // namespace objbench
