#pragma once
// The thin immediate-mode layer every object is drawn through: the fixed projection of the
// 1366 x 768 virtual screen, the current program and its uniform locations, the blend mode,
// the render target and the clear colour. Program and blend changes are cached so repeated
// settings make no GL calls. Drawing one object: setObjectMatrix, setObjectColor, setTexture1,
// setAnimationMtx, Draw.
#include <cstdint>

class Mesh;
class Program;
class Texture;

namespace Renderer {

constexpr float kVirtualWidth = 1366.0f;
constexpr float kVirtualHeight = 768.0f;

enum BlendMode : int32_t {
    BLEND_NORMAL = 0,   // src alpha, one minus src alpha
    BLEND_ADDITIVE = 1, // src alpha, one
    BLEND_MULTIPLY = 2, // dst colour, zero
};

struct Viewport {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// Uniform locations of the current program, looked up when the program changes.
struct UniformLocations {
    int32_t projMtx = -1;  // "proj_mtx"
    int32_t objMtx = -1;   // "obj_mtx"
    int32_t objColor = -1; // "obj_color"
    int32_t hasTexture = -1;
    int32_t tex1 = -1;
    int32_t tex2 = -1;
    int32_t colourTable = -1; // "colour_table", always unit 3
    int32_t mixValue = -1;
    int32_t time = -1;
    int32_t animMtx = -1;
    int32_t discSteps = -1; // "disc_steps", the light program's
    int32_t discCore = -1;  // "disc_core"
};

// Packed clear colour in the renderer's own byte order: lowest byte red, third byte green,
// second byte blue, highest byte alpha. 0x0000FF00 after Init.
extern uint32_t clearColour;
extern float projection[16]; // column-major
extern Viewport viewport;    // of the current target
extern Viewport screen;      // the window's client area
extern Program* currentProgram;
extern UniformLocations uniforms;
extern int32_t blendMode;     // 3 until Init: matches no mode, so the first setting applies
extern Texture* renderTarget; // null = the window

// Start-up, with the window's client size.
void Init(int32_t width, int32_t height);
// Start of every frame: default program, no textures, identity matrices, normal blending,
// white object colour, the window as target.
void BeginFrame();
// Sets the GL clear colour from clearColour and clears colour, depth and stencil.
void Clear();

void useProgram(Program* program);
void setViewport(int32_t width, int32_t height);
// The window's client size changed (display-mode switch): remembered for render-target
// switches back to the window, and applied as the viewport.
void setScreenViewport(int32_t x, int32_t y, int32_t width, int32_t height);
void setRenderTexture(Texture* texture);
void setBlendMode(int32_t mode);
// Object colour from a packed value in the clear colour's byte order (only ever white).
void setColor(uint32_t packed);
void setTexture1(Texture* texture);
void setTexture2();
void setAnimationMtx();
// The light program's disc: steps segments and the core's share of the radius; steps 0 draws a
// mesh's own colours.
void setDiscShape(int32_t steps, float core);
void Draw(Mesh* mesh);

// Per-object uploads for the draw routines of scene objects.
// A 3 x 3 row-major 2-D transform, uploaded to obj_mtx with the transpose flag.
void setObjectMatrix(const float rowMajor3x3[9]);
void setObjectColor(float r, float g, float b, float a);
// 0xAARRGGBB
void setObjectColorARGB(uint32_t argb);

// Reads glGetError once; GL_INVALID_OPERATION writes
// "ERROR Renderer::<operation>: gl::INVALID_OPERATION", other codes are dropped.
void CheckError(const char* operation);

// Puts every variable back to its start-up value without touching GL (tests).
void Reset();

} // namespace Renderer
