/*
 * Mirrors the GL drawing state in namespace variables and turns each setter into GL calls. Init
 * fills the projection and must come before the first useProgram, the one place that uploads it.
 * useProgram also looks up the uniform locations that the colour, matrix and texture setters write
 * through, so those setters act on whichever program is current. BeginFrame brings program,
 * textures, blending and target to a known start; callers then set up each object and call Draw.
 */
#include "graphics/Renderer.h"

#include "app/Log.h"
#include "graphics/GLErrorCheck.h"
#include "graphics/GLFunctions.h"
#include "graphics/GraphicsSystem.h"
#include "graphics/Mesh.h"
#include "graphics/Program.h"
#include "graphics/Texture.h"

#include <string>

namespace Renderer {

uint32_t clearColour = 0;
float projection[16] = {};
Viewport viewport;
Viewport screen;
Program* currentProgram = nullptr;
UniformLocations uniforms;
int32_t blendMode = 3;
Texture* renderTarget = nullptr;

namespace {
const float kIdentity3[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

// An unknown mode leaves GL's equation and factors as they were.
void ApplyBlendMode(int32_t mode) {
    switch (mode) {
    case BLEND_NORMAL:
        gl::BlendEquation(GL_FUNC_ADD);
        gl::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case BLEND_ADDITIVE:
        gl::BlendEquation(GL_FUNC_ADD);
        gl::BlendFunc(GL_SRC_ALPHA, GL_ONE);
        break;
    case BLEND_MULTIPLY:
        gl::BlendEquation(GL_FUNC_ADD);
        gl::BlendFunc(GL_DST_COLOR, GL_ZERO);
        break;
    default:
        break;
    }
}

void BindNoTexture1() {
    gl::ActiveTexture(GL_TEXTURE1);
    gl::BindTexture(GL_TEXTURE_2D, 0);
    gl::Uniform1i(uniforms.hasTexture, 0);
    gl::Uniform1i(uniforms.tex1, 0);
}
} // namespace

void CheckError(const char* operation) {
    const GLenum error = gl::GetError();
    // glGetError clears the flag it returns, so the code is handed on here; a second read would
    // not see it again.
    GLErrorCheck::ReportPolled(error, operation);
    if (error == GL_INVALID_OPERATION)
        Log::Write(std::string("ERROR Renderer::") + operation + ": gl::INVALID_OPERATION");
}

void Init(int32_t width, int32_t height) {
    clearColour = 0x0000FF00;
    for (float& f : projection)
        f = 0.0f;
    // 2 / 1366 maps x = 683 to 1 and 2 / 768 maps y = 384 to 1, so the origin is the middle of the
    // screen.
    projection[0] = 2.0f / kVirtualWidth;
    projection[5] = 2.0f / kVirtualHeight;
    projection[10] = -1.0f;
    projection[15] = 1.0f;
    screen = Viewport{0, 0, width, height};
    setViewport(width, height);
    // Before the first Init blendMode is 3, so this applies normal blending; GL's own start-up
    // factors would overwrite the target without mixing.
    if (blendMode != BLEND_NORMAL) {
        blendMode = BLEND_NORMAL;
        ApplyBlendMode(BLEND_NORMAL);
    }
}

void BeginFrame() {
    // First, because the uniform uploads below go to the current program.
    useProgram(GraphicsSystem::getProgram("Default"));
    BindNoTexture1();
    CheckError("setTexture1");
    setTexture2();
    setAnimationMtx();
    setObjectMatrix(kIdentity3);
    if (blendMode != BLEND_NORMAL) setBlendMode(BLEND_NORMAL);
    setObjectColor(1.0f, 1.0f, 1.0f, 1.0f);
    setRenderTexture(nullptr);
}

// Unpacks the bytes in the renderer's order: 0x0000FF00 gives red 0, green 0, blue 1 and alpha 0,
// a blue clear.
void Clear() {
    const float r = static_cast<float>(clearColour & 0xFFu) / 255.0f;
    const float g = static_cast<float>((clearColour >> 16) & 0xFFu) / 255.0f;
    const float b = static_cast<float>((clearColour >> 8) & 0xFFu) / 255.0f;
    const float a = static_cast<float>((clearColour >> 24) & 0xFFu) / 255.0f;
    gl::ClearColor(r, g, b, a);
    // Nothing is ever depth- or stencil-tested: clearing those planes would only cost pixels.
    gl::Clear(GL_COLOR_BUFFER_BIT);
}

void useProgram(Program* program) {
    if (!program) {
        gl::UseProgram(0);
        currentProgram = nullptr;
        return;
    }
    // The same pointer means locations and projection are already in place.
    if (program == currentProgram) return;
    currentProgram = program;
    const GLuint id = program->id;
    gl::UseProgram(id);
    // A name the program lacks gives -1, and GL ignores uploads to -1, so the setters need no
    // check for programs without that uniform.
    uniforms.projMtx = gl::GetUniformLocation(id, "proj_mtx");
    uniforms.objMtx = gl::GetUniformLocation(id, "obj_mtx");
    uniforms.objColor = gl::GetUniformLocation(id, "obj_color");
    uniforms.hasTexture = gl::GetUniformLocation(id, "has_texture");
    uniforms.tex1 = gl::GetUniformLocation(id, "tex_1");
    uniforms.tex2 = gl::GetUniformLocation(id, "tex_2");
    uniforms.colourTable = gl::GetUniformLocation(id, "colour_table");
    uniforms.mixValue = gl::GetUniformLocation(id, "mix_value");
    uniforms.time = gl::GetUniformLocation(id, "time");
    uniforms.animMtx = gl::GetUniformLocation(id, "anim_mtx");
    uniforms.discSteps = gl::GetUniformLocation(id, "disc_steps");
    uniforms.discCore = gl::GetUniformLocation(id, "disc_core");
    gl::UniformMatrix4fv(uniforms.projMtx, 1, GL_FALSE, projection);
    // Sampler values stay with the program, so setting unit 3 at the switch is enough for the
    // table setTexture1 binds there.
    gl::Uniform1i(uniforms.colourTable, 3);
}

void setViewport(int32_t width, int32_t height) {
    viewport = Viewport{0, 0, width, height};
    gl::Viewport(0, 0, width, height);
}

void setScreenViewport(int32_t x, int32_t y, int32_t width, int32_t height) {
    screen = Viewport{x, y, width, height};
    viewport = screen;
    gl::Viewport(x, y, width, height);
}

// The viewport follows the size of the target. A texture that is not a render texture selects the
// window, as null does.
void setRenderTexture(Texture* texture) {
    if (texture == renderTarget) return;
    if (texture && texture->IsRenderTexture()) {
        setViewport(texture->width, texture->height);
        gl::BindFramebuffer(GL_FRAMEBUFFER, texture->framebuffer);
    } else {
        setViewport(screen.width, screen.height);
        gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    if (gl::GetError() == GL_INVALID_OPERATION) {
        Log::Write("ERROR Renderer::setRenderTexture: Cannot change frame buffer");
        setViewport(screen.width, screen.height);
        return;
    }
    // Not reached after that error, so the same request is tried again next time.
    renderTarget = texture;
}

void setBlendMode(int32_t mode) {
    if (mode < 0 || mode > BLEND_MULTIPLY)
        Log::Write("ERROR Renderer::setBlendMode: the input blend mode is not valid");
    if (mode == blendMode) return;
    blendMode = mode;
    ApplyBlendMode(mode);
}

// The byte order differs from setObjectColorARGB: 0x00FF0000 is green here and red there.
void setColor(uint32_t packed) {
    setObjectColor(static_cast<float>(packed & 0xFFu) / 255.0f,
                   static_cast<float>((packed >> 16) & 0xFFu) / 255.0f,
                   static_cast<float>((packed >> 8) & 0xFFu) / 255.0f,
                   static_cast<float>((packed >> 24) & 0xFFu) / 255.0f);
}

void setTexture1(Texture* texture) {
    gl::ActiveTexture(GL_TEXTURE1);
    GLuint name = texture ? texture->glTexture : 0;
    // The placeholder is not a GL name, so 0 is bound in its place.
    if (name == Texture::kNoContextTexture) name = 0;
    gl::BindTexture(GL_TEXTURE_2D, name);
    // A texture of colour indices brings its colour table on unit 3.
    const bool indexed = name != 0 && texture->colourTable != 0;
    if (indexed) {
        gl::ActiveTexture(GL_TEXTURE3);
        gl::BindTexture(GL_TEXTURE_2D, texture->colourTable);
        gl::ActiveTexture(GL_TEXTURE1);
    }
    // 2 means colour indices to look up in the unit 3 table, 1 plain colours, 0 no texture.
    gl::Uniform1i(uniforms.hasTexture, indexed ? 2 : texture ? 1 : 0);
    gl::Uniform1i(uniforms.tex1, texture ? 1 : 0);
    CheckError("setTexture1");
}

void setTexture2() {
    gl::ActiveTexture(GL_TEXTURE2);
    gl::BindTexture(GL_TEXTURE_2D, 0);
    // Unit 1 is left active, as setTexture1 leaves it.
    gl::ActiveTexture(GL_TEXTURE1);
    CheckError("setTexture2");
}

void setAnimationMtx() {
    gl::UniformMatrix3fv(uniforms.animMtx, 1, GL_FALSE, kIdentity3);
    CheckError("setAnimationMtx");
}

void setDiscShape(int32_t steps, float core) {
    gl::Uniform1i(uniforms.discSteps, steps);
    gl::Uniform1f(uniforms.discCore, core);
}

void Draw(Mesh* mesh) {
    if (!mesh) return;
    gl::BindVertexArray(mesh->vao);
    gl::DrawArrays(mesh->primitive, 0, mesh->vertexCount);
    CheckError("Draw");
}

void setObjectMatrix(const float rowMajor3x3[9]) {
    gl::UniformMatrix3fv(uniforms.objMtx, 1, GL_TRUE, rowMajor3x3);
}

void setObjectColor(float r, float g, float b, float a) {
    gl::Uniform4f(uniforms.objColor, r, g, b, a);
}

void setObjectColorARGB(uint32_t argb) {
    setObjectColor(static_cast<float>((argb >> 16) & 0xFFu) / 255.0f,
                   static_cast<float>((argb >> 8) & 0xFFu) / 255.0f,
                   static_cast<float>(argb & 0xFFu) / 255.0f,
                   static_cast<float>((argb >> 24) & 0xFFu) / 255.0f);
}

// currentProgram must go back to null along with the locations, or the next useProgram with the
// same pointer would return early and leave them at -1.
void Reset() {
    clearColour = 0;
    for (float& f : projection)
        f = 0.0f;
    viewport = Viewport{};
    screen = Viewport{};
    currentProgram = nullptr;
    uniforms = UniformLocations{};
    blendMode = 3;
    renderTarget = nullptr;
}

} // namespace Renderer
