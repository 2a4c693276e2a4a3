/*
 * Creates the OpenGL context with its basic render state, keeps the registries of GPU objects, and
 * collects triangles for meshes built on the fly. CreateContext has to come before Init, which
 * compiles shaders only when it finds a context. The registries own what they hold until Release
 * deletes it. EndFrame resets the drawing state after a frame's drawing, and Present then shows
 * the result. At shutdown Release belongs before DestroyContext, because deleting a mesh makes GL
 * calls.
 */
#include "graphics/GraphicsSystem.h"

#include "app/Log.h"
#include "graphics/GLErrorCheck.h"
#include "graphics/GLFunctions.h"
#include "graphics/Mesh.h"
#include "graphics/Program.h"
#include "graphics/Renderer.h"
#include "graphics/Shader.h"
#include "graphics/Texture.h"
#include "platform/PlatformWindow.h"

#include <cstdio>

namespace GraphicsSystem {

std::map<std::string, Mesh*> meshes;
std::map<std::string, Shader*> vertexShaders;
std::map<std::string, Shader*> fragmentShaders;
std::map<std::string, Program*> programs;
std::map<std::string, Texture*> renderTextures;

namespace {
std::vector<float> g_triList; // the triangle-list builder
// Set only once the required entry points are loaded, so it stands for a usable context and not
// merely a created one.
bool g_hasContext = false;

const char* GLText(GLenum name) {
    const GLubyte* text = gl::GetString(name);
    return text ? reinterpret_cast<const char*>(text) : "";
}

// Uses find because operator[] would insert a null entry for a missing name.
template <class T> T* Find(const std::map<std::string, T*>& registry, const std::string& name) {
    auto it = registry.find(name);
    return it == registry.end() ? nullptr : it->second;
}

// Quad and Box are deleted through Mesh pointers, which relies on Mesh's virtual destructor. An
// object must be registered under one name only, or it would be deleted twice.
template <class T> void DeleteAll(std::map<std::string, T*>& registry) {
    for (auto& entry : registry)
        delete entry.second;
    registry.clear();
}
} // namespace

int CreateContext() {
    if (!platform::CreateGLContext()) return 1;
    // The platform layer creates the core context directly; it has no extension functions
    // of its own that could fail.
    std::printf("Number of wgl functions that failed to load: 0\n");
    std::fflush(stdout);

    const int missing = gl::LoadFunctions(platform::GLGetProcAddress);
    // Only these two entry points are required; others that are missing are just counted and
    // logged. On failure the context is torn down again, so a return of 1 leaves none behind.
    if (!gl::HasFunction("glGetIntegerv") || !gl::HasFunction("glGetStringi")) {
        gl::ResetFunctions();
        platform::DestroyGLContext();
        return 1;
    }
    Log::Line("Number of gl functions that failed to load: ", missing);
    g_hasContext = true;

    Log::Line("GL Vendor: ", GLText(GL_VENDOR));
    Log::Line("GL Renderer: ", GLText(GL_RENDERER));
    Log::Line("GL Version: ", GLText(GL_VERSION));
    Log::Line("GLSL Version: ", GLText(GL_SHADING_LANGUAGE_VERSION));
#ifdef PENNYWICK_GL_CHECKS
    // Watching starts before the state set-up below, so that errors raised there are caught as
    // well.
    GLErrorCheck::Enable();
#endif

    // Vertical synchronisation where the driver offers it; -1 (no vsync, e.g. under a virtual
    // display) is normal and the frame-rate controller paces alone.
    platform::GLSetSwapInterval(1);

    gl::Enable(GL_CULL_FACE);
    gl::DepthFunc(GL_LESS);
    gl::ClearDepth(1.0);
    gl::CullFace(GL_BACK);
    // Back faces are culled, so a triangle that reaches the screen clockwise is not drawn. New
    // meshes must list their corners counter-clockwise, as the builders do.
    gl::FrontFace(GL_CCW);
    gl::ClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    gl::Enable(GL_BLEND);
    gl::BlendEquation(GL_FUNC_ADD);
    // Source alpha weighs new against old: at alpha 0.25 a pixel becomes a quarter new colour and
    // three quarters what was there.
    gl::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    return 0;
}

bool HasContext() {
    return g_hasContext;
}

void Init() {
    meshes["Quad"] = new Quad(0.5f);

    // Same corners as "Quad" but with v = 1 at the top, so a texture appears mirrored vertically.
    // The builder is shared by all meshes, so no other mesh may be started before this one is
    // finished.
    Quad* flipped = new Quad();
    Mesh::StartBuildingMesh();
    Mesh::AddVertex(-0.5f, 0.5f, 0.0f, 1.0f);
    Mesh::AddVertex(-0.5f, -0.5f, 0.0f, 0.0f);
    Mesh::AddVertex(0.5f, -0.5f, 1.0f, 0.0f);
    Mesh::AddVertex(0.5f, -0.5f, 1.0f, 0.0f);
    Mesh::AddVertex(0.5f, 0.5f, 1.0f, 1.0f);
    Mesh::AddVertex(-0.5f, 0.5f, 0.0f, 1.0f);
    flipped->FinishBuildingMesh();
    meshes["Quad_flip_Y"] = flipped;

    meshes["Box"] = new Box(0.5f);

    if (!g_hasContext) {
        // A run without a context (headless): nothing can be compiled, and nothing is drawn.
        // The programs are registered empty so that lookups behave as usual.
        programs["Water_effect"] = new Program();
        programs["Light"] = new Program();
        programs["Default"] = new Program();
        Renderer::useProgram(programs["Default"]);
        return;
    }

    vertexShaders["Default"] = new Shader("assets/shaders/default.vert", GL_VERTEX_SHADER);
    fragmentShaders["Default"] = new Shader("assets/shaders/default.frag", GL_FRAGMENT_SHADER);
    fragmentShaders["Water"] = new Shader("assets/shaders/water_effect.frag", GL_FRAGMENT_SHADER);
    vertexShaders["Light"] = new Shader("assets/shaders/light.vert", GL_VERTEX_SHADER);
    fragmentShaders["Light"] = new Shader("assets/shaders/light.frag", GL_FRAGMENT_SHADER);

    Program* water = new Program();
    // The default vertex shader serves both this program and "Default", so a change to its outputs
    // has to suit both fragment shaders.
    water->CompileProgram({vertexShaders["Default"], fragmentShaders["Water"]});
    programs["Water_effect"] = water;
    Program* light = new Program();
    light->CompileProgram({vertexShaders["Light"], fragmentShaders["Light"]});
    programs["Light"] = light;
    Program* standard = new Program();
    standard->CompileProgram({vertexShaders["Default"], fragmentShaders["Default"]});
    programs["Default"] = standard;

    Renderer::useProgram(standard);
}

Quad* getQuad() {
    // The cast turns null into null, so a missing entry and a mesh of another type end in the same
    // error line.
    Quad* quad = dynamic_cast<Quad*>(Find(meshes, "Quad"));
    if (!quad)
        Log::Write(
            "ERROR GraphicsSystem::getQuad: The quad does not exist or is not of type Quad *");
    return quad;
}

Mesh* getMesh(const std::string& name) {
    return Find(meshes, name);
}
void setMesh(const std::string& name, Mesh* mesh) {
    meshes[name] = mesh;
}
Program* getProgram(const std::string& name) {
    return Find(programs, name);
}
void setProgram(const std::string& name, Program* program) {
    programs[name] = program;
}
Shader* getVertexShader(const std::string& name) {
    return Find(vertexShaders, name);
}
Shader* getFragmentShader(const std::string& name) {
    return Find(fragmentShaders, name);
}
Texture* getRenderTexture(const std::string& name) {
    return Find(renderTextures, name);
}
void setRenderTexture(const std::string& name, Texture* texture) {
    renderTextures[name] = texture;
}

Texture* LoadTexture(const char* path, const char* label) {
    if (!path) return nullptr;
    Texture* texture = new Texture(path, label ? label : path);
    // A GL name of 0 marks a failed load. The object is deleted here so that the caller gets null
    // instead of an empty texture.
    if (texture->glTexture == 0) {
        delete texture;
        return nullptr;
    }
    return texture;
}

void TriStart() {
    if (!g_triList.empty()) {
        Log::Write("WARNING GraphicsSystem::TriStart: starting a new trilist before completing "
                   "the prevous one");
        g_triList.clear();
    }
}

void TriAdd(float x, float y, uint32_t colour, float u, float v) {
    g_triList.insert(g_triList.end(), {x, y, static_cast<float>((colour >> 16) & 0xFFu) / 255.0f,
                                       static_cast<float>(colour & 0xFFu) / 255.0f,
                                       static_cast<float>((colour >> 8) & 0xFFu) / 255.0f,
                                       static_cast<float>((colour >> 24) & 0xFFu) / 255.0f, u, v});
}

namespace {
// A plain triangle mesh filled from the triangle-list builder.
class TriangleList : public Mesh {
  public:
    // Eight floats per vertex must match what TriAdd appends; any other number would shift the
    // attributes of every vertex after the first.
    explicit TriangleList(const std::vector<float>& floats) { Upload(floats, 8); }
};
} // namespace

Mesh* TriEnd() {
    // The upload copies the floats into a GL buffer, so the list can be emptied at once. Without
    // the clear, the next TriStart would warn and drop them. An empty list gives a mesh with no
    // vertices.
    Mesh* mesh = new TriangleList(g_triList);
    g_triList.clear();
    return mesh;
}

const std::vector<float>& TriFloats() {
    return g_triList;
}

void EndFrame() {
    static const float identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    gl::ActiveTexture(GL_TEXTURE1);
    gl::BindTexture(GL_TEXTURE_2D, 0);
    // The uniform is set on the program in use, so one must be current when the frame ends.
    gl::Uniform1i(Renderer::uniforms.hasTexture, 0);
    Renderer::CheckError("setTexture1");
    Renderer::setObjectMatrix(identity);
    Renderer::setObjectColor(1.0f, 1.0f, 1.0f, 1.0f);
    // Comes last so that errors caused by the reset above still count towards this frame.
    GLErrorCheck::EndFrame();
}

void Present() {
    gl::Flush();
    // Blocks until the GPU has carried out all commands, so the frame is complete before the swap.
    gl::Finish();
    platform::GLSwapBuffers();
}

void Release() {
    DeleteAll(meshes);
    DeleteAll(vertexShaders);
    DeleteAll(fragmentShaders);
    DeleteAll(programs);
    DeleteAll(renderTextures);
    // Both may point at objects just deleted, so they are cleared to keep the renderer from using
    // them.
    Renderer::currentProgram = nullptr;
    Renderer::renderTarget = nullptr;
}

void DestroyContext() {
    // The callback is detached by GL calls and needs the context alive. The entry points are reset
    // only after the context is gone.
    GLErrorCheck::Disable();
    platform::DestroyGLContext();
    gl::ResetFunctions();
    g_hasContext = false;
}

} // namespace GraphicsSystem
