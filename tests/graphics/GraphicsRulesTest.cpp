// Rules of the graphics subsystem that need no window: GL calls go to recording stand-ins.
#include "graphics/ColourLerp.h"
#include "graphics/GraphicsSystem.h"
#include "graphics/Light.h"
#include "graphics/Mesh.h"
#include "graphics/Program.h"
#include "graphics/Renderer.h"
#include "graphics/Shader.h"
#include "graphics/Texture.h"

#include "graphics/FakeGL.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

using fakegl::logLines;
using fakegl::record;

namespace {

int CountLines(const std::string& text) {
    int n = 0;
    for (const std::string& line : logLines())
        if (line == text) ++n;
    return n;
}

} // namespace

TEST(ColourLerp, BlendsEachChannelTruncatingAndClampingT) {
    struct Case {
        uint32_t from, to;
        float t;
        uint32_t expected;
    };
    const Case cases[] = {
        {0x00000000, 0xFF000000, 0.5f, 0x7F000000}, // 127.5 truncates to 127
        {0xFF000000, 0x00000000, 0.5f, 0x7F000000}, // falling channel truncates too
        {0x10203040, 0x50607080, 0.25f, 0x20304050},
        {0x12345678, 0x9ABCDEF0, 0.0f, 0x12345678},
        {0x12345678, 0x9ABCDEF0, 1.0f, 0x9ABCDEF0},
        {0x12345678, 0x9ABCDEF0, -3.0f, 0x12345678}, // t clamped to 0..1
        {0x12345678, 0x9ABCDEF0, 7.0f, 0x9ABCDEF0},
        {0xFFFFFFFF, 0x00FF00FF, 0.5f, 0x7FFF7FFF},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ColourLerp(c.from, c.to, c.t), c.expected)
            << std::hex << c.from << " -> " << c.to << " at " << c.t;
}

TEST(Renderer, BlendModeCacheSkipsRepeatsAndInvalidModesChangeNothing) {
    fakegl::Session gl;
    Renderer::blendMode = 3; // as before Init

    Renderer::setBlendMode(1);
    Renderer::setBlendMode(1);
    EXPECT_EQ(record().blendFuncCalls, 1);
    EXPECT_EQ(record().lastSrc, GLenum(GL_SRC_ALPHA));
    EXPECT_EQ(record().lastDst, GLenum(GL_ONE));

    Renderer::setBlendMode(0);
    EXPECT_EQ(record().blendFuncCalls, 2);
    Renderer::setBlendMode(5);
    EXPECT_EQ(record().blendFuncCalls, 2);
    EXPECT_EQ(CountLines("ERROR Renderer::setBlendMode: the input blend mode is not valid"), 1);
    // Normal blending was in effect before the invalid mode, yet it is applied again.
    Renderer::setBlendMode(0);
    EXPECT_EQ(record().blendFuncCalls, 3);
    EXPECT_EQ(record().lastSrc, GLenum(GL_SRC_ALPHA));
    EXPECT_EQ(record().lastDst, GLenum(GL_ONE_MINUS_SRC_ALPHA));

    Renderer::setBlendMode(2);
    EXPECT_EQ(record().lastSrc, GLenum(GL_DST_COLOR));
    EXPECT_EQ(record().lastDst, GLenum(GL_ZERO));
}

TEST(Renderer, ProjectionIsUploadedOnEveryProgramSwitch) {
    fakegl::Session gl;
    Renderer::Init(1920, 1080);
    // The projection maps the virtual screen whatever the window size.
    EXPECT_FLOAT_EQ(Renderer::projection[0], 2.0f / 1366.0f);
    EXPECT_FLOAT_EQ(Renderer::projection[5], 2.0f / 768.0f);
    EXPECT_FLOAT_EQ(Renderer::projection[10], -1.0f);
    EXPECT_EQ(Renderer::clearColour, 0x0000FF00u);

    Program a, b;
    Renderer::currentProgram = nullptr;
    Renderer::useProgram(&a);
    EXPECT_EQ(record().projectionUploads, 1);
    Renderer::useProgram(&a);
    EXPECT_EQ(record().projectionUploads, 1);
    Renderer::useProgram(&b);
    Renderer::useProgram(&a);
    EXPECT_EQ(record().projectionUploads, 3);
    Renderer::useProgram(nullptr);
    EXPECT_EQ(Renderer::currentProgram, nullptr);
}

TEST(Renderer, OnlyTexturesNamedExactlyAsRenderTexturesAreTargets) {
    fakegl::Session gl;
    Renderer::screen = Renderer::Viewport{0, 0, 1920, 1080};
    Renderer::renderTarget = nullptr;

    Texture lights; // a render texture, on fake GL objects
    ASSERT_NE(lights.glTexture, 0u);
    ASSERT_NE(lights.framebuffer, 0u);
    record().framebufferBinds.clear();
    Renderer::setRenderTexture(&lights);
    EXPECT_EQ(Renderer::renderTarget, &lights);
    EXPECT_EQ(Renderer::viewport.width, 1366);
    EXPECT_EQ(Renderer::viewport.height, 768);
    ASSERT_EQ(record().framebufferBinds.size(), 1u);
    EXPECT_EQ(record().framebufferBinds.back(), lights.framebuffer);

    for (const char* name : {"OpenGL Render texturE", "OpenGL Render texture ", "OpenGL Render"}) {
        Texture other(lights);
        other.name = name;
        Renderer::setRenderTexture(&other);
        EXPECT_EQ(record().framebufferBinds.back(), 0u) << name;
        EXPECT_EQ(Renderer::viewport.width, 1920) << name;
        Renderer::setRenderTexture(&lights);
    }

    // A framebuffer that cannot be bound leaves the target as it was and the window's viewport.
    Renderer::setRenderTexture(nullptr);
    record().error = GL_INVALID_OPERATION;
    Renderer::setRenderTexture(&lights);
    EXPECT_EQ(CountLines("ERROR Renderer::setRenderTexture: Cannot change frame buffer"), 1);
    EXPECT_EQ(Renderer::renderTarget, nullptr);
    EXPECT_EQ(Renderer::viewport.width, 1920);
}

TEST(Renderer, InvalidOperationIsReportedByName) {
    fakegl::Session gl;
    Quad quad(0.5f);
    record().error = GL_INVALID_OPERATION;
    Renderer::Draw(&quad);
    record().error = GL_INVALID_VALUE; // other codes are dropped
    Renderer::setTexture1(nullptr);
    EXPECT_EQ(CountLines("ERROR Renderer::Draw: gl::INVALID_OPERATION"), 1);
    EXPECT_EQ(logLines().size(), 1u);
    Renderer::Draw(nullptr);
    EXPECT_EQ(record().draws, 1);
}

TEST(TriangleList, PacksColourAsRedBlueGreenAlphaAndWarnsOnRestart) {
    fakegl::Session gl;
    GraphicsSystem::TriStart();
    GraphicsSystem::TriAdd(1.0f, 2.0f, 0x80FFFFFF, 0.25f, 0.75f);
    GraphicsSystem::TriAdd(-1.0f, 0.0f, 0x11223344, 0.0f, 1.0f);
    const std::vector<float>& f = GraphicsSystem::TriFloats();
    ASSERT_EQ(f.size(), 16u);
    EXPECT_FLOAT_EQ(f[0], 1.0f);
    EXPECT_FLOAT_EQ(f[1], 2.0f);
    EXPECT_FLOAT_EQ(f[2], 1.0f);
    EXPECT_FLOAT_EQ(f[3], 1.0f);
    EXPECT_FLOAT_EQ(f[4], 1.0f);
    EXPECT_NEAR(f[5], 0.50196f, 1e-5);
    EXPECT_FLOAT_EQ(f[6], 0.25f);
    EXPECT_FLOAT_EQ(f[7], 0.75f);
    // Bits 16-23, then 0-7, then 8-15, then 24-31.
    EXPECT_FLOAT_EQ(f[10], 0x22 / 255.0f);
    EXPECT_FLOAT_EQ(f[11], 0x44 / 255.0f);
    EXPECT_FLOAT_EQ(f[12], 0x33 / 255.0f);
    EXPECT_FLOAT_EQ(f[13], 0x11 / 255.0f);

    GraphicsSystem::TriStart();
    GraphicsSystem::TriStart();
    EXPECT_EQ(CountLines("WARNING GraphicsSystem::TriStart: starting a new trilist before "
                         "completing the prevous one"),
              1);
    EXPECT_TRUE(GraphicsSystem::TriFloats().empty());

    GraphicsSystem::TriAdd(0, 0, 0xFFFFFFFF, 0, 0);
    GraphicsSystem::TriAdd(1, 0, 0xFFFFFFFF, 0, 0);
    GraphicsSystem::TriAdd(0, 1, 0xFFFFFFFF, 0, 0);
    Mesh* mesh = GraphicsSystem::TriEnd();
    EXPECT_EQ(mesh->vertexCount, 3);
    EXPECT_EQ(mesh->primitive, GLenum(GL_TRIANGLES));
    EXPECT_TRUE(GraphicsSystem::TriFloats().empty());
    delete mesh;
}

TEST(Mesh, QuadIsUprightAndCopiesShareTheGpuObjects) {
    fakegl::Session gl;
    Mesh* quad = new Quad(0.5f);
    const std::vector<float> expected = {
        -0.5f, 0.5f,  1, 1, 1, 1, 0, 0, -0.5f, -0.5f, 1, 1, 1, 1, 0, 1,
        0.5f,  -0.5f, 1, 1, 1, 1, 1, 1, 0.5f,  -0.5f, 1, 1, 1, 1, 1, 1,
        0.5f,  0.5f,  1, 1, 1, 1, 1, 0, -0.5f, 0.5f,  1, 1, 1, 1, 0, 0,
    };
    EXPECT_EQ(record().lastUpload, expected);
    EXPECT_EQ(quad->vertexCount, 6);
    ASSERT_NE(quad->vbo, 0u);
    ASSERT_NE(quad->vao, 0u);

    const GLuint vbo = quad->vbo, vao = quad->vao;
    Mesh* copy = new Mesh(*quad);
    EXPECT_EQ(copy->refCount, quad->refCount);
    delete quad;
    EXPECT_TRUE(record().deletedBuffers.empty());
    EXPECT_EQ(copy->vao, vao);
    delete copy;
    EXPECT_EQ(record().deletedBuffers, std::vector<GLuint>{vbo});
    EXPECT_EQ(record().deletedArrays, std::vector<GLuint>{vao});

    // Assignment gives up the old objects (deleted by their last holder) and shares the new.
    record().deletedBuffers.clear();
    Quad first(0.5f), second(0.5f);
    const GLuint firstVbo = first.vbo;
    Mesh keep(first);
    first = second;
    EXPECT_TRUE(record().deletedBuffers.empty());
    EXPECT_EQ(first.vbo, second.vbo);
    first = first;
    EXPECT_EQ(*second.refCount, 2);
    keep = second;
    EXPECT_EQ(record().deletedBuffers, std::vector<GLuint>{firstVbo});
    EXPECT_EQ(*second.refCount, 3);

    Box box(0.5f);
    EXPECT_EQ(box.vertexCount, 4);
    EXPECT_EQ(box.primitive, GLenum(GL_LINE_LOOP));
    EXPECT_EQ(record().lastUpload.size(), 24u);

    Mesh::AddVertex(0, 0, 0, 0);
    Mesh::StartBuildingMesh();
    EXPECT_EQ(CountLines("WARNING Mesh::StartBuildingMesh: Starting a mesh before finishing other"),
              1);
    EXPECT_TRUE(Mesh::BuilderFloats().empty());
}

TEST(GraphicsSystem, GetQuadWantsAQuadNamedQuad) {
    fakegl::Session gl;
    std::map<std::string, Mesh*> saved;
    saved.swap(GraphicsSystem::meshes);
    const std::string error =
        "ERROR GraphicsSystem::getQuad: The quad does not exist or is not of type Quad *";

    EXPECT_EQ(GraphicsSystem::getQuad(), nullptr);
    Box box(0.5f);
    GraphicsSystem::setMesh("Quad", &box);
    EXPECT_EQ(GraphicsSystem::getQuad(), nullptr);
    EXPECT_EQ(CountLines(error), 2);
    Quad quad(0.5f);
    GraphicsSystem::setMesh("Quad", &quad);
    EXPECT_EQ(GraphicsSystem::getQuad(), &quad);
    EXPECT_EQ(GraphicsSystem::getQuad(), &quad);
    EXPECT_EQ(GraphicsSystem::getMesh("Missing"), nullptr);
    EXPECT_EQ(GraphicsSystem::meshes.count("Missing"), 0u);

    GraphicsSystem::meshes.swap(saved);
}

TEST(Texture, MissingFilesFailSilentlyAndWithoutAContextPicturesAreStillDecoded) {
    fakegl::Session gl;
    EXPECT_EQ(GraphicsSystem::LoadTexture("tests/no/such/file.png", nullptr), nullptr);
    EXPECT_TRUE(logLines().empty());

    if (!GraphicsSystem::HasContext()) {
        // A headless run sees the same textures as a drawn one, with their sizes.
        const std::string path = "tests/fixtures/graphics/grey_3x2.png";
        Texture* texture = GraphicsSystem::LoadTexture(path.c_str(), "Grey");
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->glTexture, Texture::kNoContextTexture);
        EXPECT_EQ(texture->width, 3);
        EXPECT_EQ(texture->height, 2);
        EXPECT_EQ(texture->channels, 1);
        EXPECT_EQ(texture->label, "Grey");
        EXPECT_EQ(texture->name, path);
        EXPECT_TRUE(record().lastImage.empty());
        EXPECT_TRUE(logLines().empty());
        delete texture;
    }

    Shader missing("assets/shaders/missing.vert", GL_VERTEX_SHADER);
    EXPECT_EQ(missing.id, 0u);
    EXPECT_EQ(CountLines("ERROR: Shader file assets/shaders/missing.vert does not exist"), 1);
}

namespace {
// Which of the render texture's GL objects fail to be made, and what GL was asked to delete.
int g_failingGen = -1; // 0, 1: the colour or depth texture; 2: the framebuffer
int g_gens = 0;
std::vector<GLuint> g_made, g_deleted;
void CountedGen(GLsizei n, GLuint* out) {
    for (GLsizei i = 0; i < n; ++i) {
        out[i] = g_gens++ == g_failingGen ? 0u : record().nextName++;
        if (out[i] != 0) g_made.push_back(out[i]);
    }
}
void RecordDelete(GLsizei n, const GLuint* names) {
    g_deleted.insert(g_deleted.end(), names, names + n);
}
} // namespace

TEST(Texture, ARenderTargetThatCannotBeMadeFailsWholeAndLeavesNoGLObject) {
    struct Case {
        int failingGen;
        bool incomplete;
        const char* line;
    };
    const Case cases[] = {
        {0, false, "ERROR Texture::CreateRenderTexture: OpenGL could not create a render texture"},
        {1, false, "ERROR Texture::CreateRenderTexture: OpenGL could not create a render texture"},
        {2, false, "ERROR Texture::CreateRenderTexture: OpenGL could not create a frame buffer"},
        {-1, true, "ERROR GraphicsSystem::CreateRenderBuffer: The buffer could not be created"},
    };
    for (const Case& c : cases) {
        fakegl::Session gl;
        fakegl::Hook<PFNGLGENTEXTURESPROC> genTextures(gl::GenTextures, CountedGen);
        fakegl::Hook<PFNGLGENFRAMEBUFFERSPROC> genFramebuffers(gl::GenFramebuffers, CountedGen);
        fakegl::Hook<PFNGLDELETETEXTURESPROC> deleteTextures(gl::DeleteTextures, RecordDelete);
        fakegl::Hook<PFNGLDELETEFRAMEBUFFERSPROC> deleteFramebuffers(gl::DeleteFramebuffers,
                                                                     RecordDelete);
        static bool incomplete;
        incomplete = c.incomplete;
        fakegl::Hook<PFNGLCHECKFRAMEBUFFERSTATUSPROC> status(
            gl::CheckFramebufferStatus, [](GLenum) -> GLenum {
                return incomplete ? GL_FRAMEBUFFER_INCOMPLETE_ATTACHMENT : GL_FRAMEBUFFER_COMPLETE;
            });
        g_failingGen = c.failingGen;
        g_gens = 0;
        g_made.clear();
        g_deleted.clear();
        {
            Texture target;
            EXPECT_EQ(target.glTexture, 0u) << c.line;
            EXPECT_EQ(target.depthTexture, 0u) << c.line;
            EXPECT_EQ(target.framebuffer, 0u) << c.line;
            EXPECT_EQ(CountLines(c.line), 1) << c.line;
            EXPECT_EQ(logLines().size(), 1u) << c.line;
            std::vector<GLuint> made = g_made, deleted = g_deleted;
            std::sort(made.begin(), made.end());
            std::sort(deleted.begin(), deleted.end());
            EXPECT_EQ(deleted, made) << c.line;
        }
        EXPECT_EQ(g_deleted.size(), g_made.size()) << "deleted again by the destructor";
    }
}

TEST(Light, PulsesBetweenSizesAndFollowsItsParentsColour) {
    Light light;
    light.shape = 4;
    light.width = light.height = 100.0f;
    light.pulse = LIGHT_GROWING;
    light.StartPulse(); // growing turns to shrinking towards 0.8 of the size
    EXPECT_EQ(light.pulse, LIGHT_SHRINKING);
    EXPECT_FLOAT_EQ(light.targetWidth, 80.0f);
    EXPECT_GE(light.pulseDuration, 5.0f);
    EXPECT_LE(light.pulseDuration, 15.0f);
    light.Animate(light.pulseDuration * 0.5f);
    EXPECT_NEAR(light.width, 90.0f, 1e-3);
    light.Animate(light.pulseDuration * 0.6f);
    EXPECT_EQ(light.pulse, LIGHT_GROWING);
    EXPECT_FLOAT_EQ(light.startWidth, 80.0f);
    EXPECT_FLOAT_EQ(light.targetWidth, 100.0f);

    // A corner light grows away from its anchored corner.
    Light corner;
    corner.shape = 0;
    corner.x = 10.0f;
    corner.y = 20.0f;
    corner.startWidth = corner.startHeight = 50.0f;
    corner.targetWidth = corner.targetHeight = 70.0f;
    corner.pulseDuration = 10.0f;
    corner.Animate(5.0f);
    EXPECT_FLOAT_EQ(corner.drawX, 15.0f);
    EXPECT_FLOAT_EQ(corner.drawY, 15.0f);

    // The child is 1.3 times its colour at the start of the parent's shrinking pulse and 0.3
    // times at its end.
    Light parent;
    parent.shape = 6; // fixed size: the test sets its pulse by hand
    parent.pulse = LIGHT_SHRINKING;
    parent.startWidth = 100.0f;
    parent.targetWidth = 80.0f;
    parent.width = 100.0f;
    Light child;
    child.shape = 6;
    child.color = 0xFF604020;
    child.parent = &parent;
    child.Animate(0.0f);
    EXPECT_EQ(child.drawColor, ScaleColor(0xFF604020, 1.3f));
    EXPECT_EQ(child.drawColor, 0xFF7C5329u);
    parent.width = 80.0f;
    child.Animate(0.0f);
    EXPECT_EQ(child.drawColor, ScaleColor(0xFF604020, 0.3f));
    EXPECT_EQ(ScaleColor(0xFF804020, 0.5f), 0x7F402010u);
}
