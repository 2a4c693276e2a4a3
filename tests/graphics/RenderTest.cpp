// Drawing on a real OpenGL 3.3 core context (a hidden window; Mesa's software renderer under a
// virtual display), checked by reading pixels back.
#include "app/Log.h"
#include "graphics/GLErrorCheck.h"
#include "graphics/GLFunctions.h"
#include "graphics/GraphicsSystem.h"
#include "graphics/Mesh.h"
#include "graphics/Program.h"
#include "graphics/Renderer.h"
#include "graphics/Screenshot.h"
#include "graphics/Shader.h"
#include "graphics/Texture.h"
#include "objects/GameObj.h"
#include "platform/ImageFile.h"
#include "platform/PlatformWindow.h"
#include "support/GLTestContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {

std::vector<std::string> g_lines;
void Collect(const std::string& line) {
    g_lines.push_back(line);
}

using GLTestContext::Pixel;
Pixel (*const At)(int, int) = GLTestContext::PixelAt;

// Screenshots of the drawn tests go to the build folder for a look.
std::string ShotPath(const std::string& name) {
    return std::string(PENNYWICK_BINARY_DIR) + "/graphics_" + name + ".png";
}

std::string WritePng(const std::string& name, int w, int h, const std::vector<uint8_t>& rgba) {
    const std::string path = testing::TempDir() + name;
    EXPECT_TRUE(platform::WritePNGFile(path, rgba.data(), w, h));
    return path;
}

// A plain scene object, alive and visible, with the default quad.
class Sprite : public GameObj {
  public:
    Sprite(float x, float y, float w, float h, uint32_t colour, Texture* tex = nullptr) {
        alive = visible = true;
        transform.x = x;
        transform.y = y;
        transform.scaleX = w;
        transform.scaleY = h;
        color = colour;
        texture = tex;
        mesh = GraphicsSystem::getQuad();
    }
};

// The colours an image texture holds, top row first, looked up in its colour table when it holds
// indices, at the size it is stored.
std::vector<uint8_t> StoredColours(const Texture* texture, int* width = nullptr) {
    gl::BindTexture(GL_TEXTURE_2D, texture->glTexture);
    GLint w = 0, h = 0;
    gl::GetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
    gl::GetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
    if (width) *width = w;
    gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
    std::vector<uint8_t> rgba(static_cast<size_t>(w * h * 4));
    if (texture->colourTable == 0) {
        gl::GetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    } else {
        std::vector<uint8_t> indices(static_cast<size_t>(w * h)), table(256 * 4);
        gl::GetTexImage(GL_TEXTURE_2D, 0, GL_RED, GL_UNSIGNED_BYTE, indices.data());
        gl::BindTexture(GL_TEXTURE_2D, texture->colourTable);
        gl::GetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, table.data());
        for (size_t i = 0; i < indices.size(); ++i)
            std::copy_n(&table[indices[i] * 4u], 4, &rgba[i * 4]);
    }
    gl::BindTexture(GL_TEXTURE_2D, 0);
    return rgba;
}

// The whole window's pixels.
std::vector<uint8_t> ReadFrame() {
    std::vector<uint8_t> frame(GLTestContext::kWidth * GLTestContext::kHeight * 4);
    gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl::ReadPixels(0, 0, GLTestContext::kWidth, GLTestContext::kHeight, GL_RGBA, GL_UNSIGNED_BYTE,
                   frame.data());
    return frame;
}

} // namespace

TEST(GLContext, ReportsTheLoaderAndTheDriver) {
    PENNYWICK_REQUIRE_GL();
    const std::vector<std::string>& log = GLTestContext::CreationLog();
    auto starts = [&](const std::string& prefix) {
        for (const std::string& line : log)
            if (line.rfind(prefix, 0) == 0) return true;
        return false;
    };
    EXPECT_TRUE(starts("Number of gl functions that failed to load: "));
    EXPECT_TRUE(starts("GL Vendor: "));
    EXPECT_TRUE(starts("GL Renderer: "));
    EXPECT_TRUE(starts("GL Version: "));
    EXPECT_TRUE(starts("GLSL Version: "));
    // The shipped shaders compile and link.
    for (const std::string& line : log)
        EXPECT_EQ(line.find("ERROR"), std::string::npos) << line;
    ASSERT_NE(GraphicsSystem::getProgram("Default"), nullptr);
    EXPECT_NE(GraphicsSystem::getProgram("Default")->id, 0u);
    EXPECT_NE(GraphicsSystem::getProgram("Water_effect")->id, 0u);
    EXPECT_NE(GraphicsSystem::getProgram("Light")->id, 0u);
    EXPECT_TRUE(gl::HasFunction("glGetStringi"));
}

TEST(GLContext, ShaderAndProgramFailuresWriteTheirLines) {
    PENNYWICK_REQUIRE_GL();
    const std::string path = testing::TempDir() + "broken.frag";
    std::ofstream(path) << "#version 330 core\nvoid main() { this is not glsl }\n";
    g_lines.clear();
    Log::SetObserver(Collect);
    Shader broken(path, GL_FRAGMENT_SHADER);
    EXPECT_NE(broken.id, 0u); // keeps the failed shader's name
    Program program;
    program.CompileProgram({GraphicsSystem::getVertexShader("Default"), &broken});
    Log::SetObserver(nullptr);
    EXPECT_EQ(program.id, 0u);
    EXPECT_EQ(g_lines,
              (std::vector<std::string>{
                  "ERROR Shader::CompileShader: could not compile the shader\"" + path + "\"",
                  "ERROR Program::CompileProgram: Could not link the program"}));
    std::remove(path.c_str());
}

TEST(Render, TexturedQuadIsUpright) {
    PENNYWICK_REQUIRE_GL();
    // Top row red, bottom row blue.
    const std::vector<uint8_t> rgba = {255, 0, 0,   255, 255, 0, 0,   255,
                                       0,   0, 255, 255, 0,   0, 255, 255};
    Texture* texture =
        GraphicsSystem::LoadTexture(WritePng("updown.png", 2, 2, rgba).c_str(), nullptr);
    ASSERT_NE(texture, nullptr);

    GLTestContext::BeginFrame();
    Sprite sprite(0, 0, 400, 400, 0xFFFFFFFF, texture);
    sprite.Draw(nullptr);
    Screenshot::SavePNG(ShotPath("upright"));

    // The quad covers window rows 184..583 (y from the top) and columns 483..882.
    const Pixel top = At(683, 230), bottom = At(683, 540), outside = At(300, 384);
    EXPECT_GT(top.r, 250);
    EXPECT_LT(top.b, 5);
    EXPECT_GT(bottom.b, 250);
    EXPECT_LT(bottom.r, 5);
    EXPECT_LT(outside.r + outside.g + outside.b, 5);
    delete texture;
}

TEST(Render, AnyWindowSizeShowsTheWholeVirtualScreen) {
    PENNYWICK_REQUIRE_GL();
    // The same square at a quarter of the virtual screen's width right of the centre lands at
    // the same fraction of the window, whatever its size.
    struct Size {
        int w, h;
    };
    for (Size size : {Size{683, 384}, Size{1366, 768}}) {
        platform::SetNativeWindowGeometry(true, 0, 0, size.w, size.h);
        GLTestContext::BeginFrame();
        Renderer::setScreenViewport(0, 0, size.w, size.h);
        Sprite sprite(341.5f, 192.0f, 100, 100, 0xFFFFFFFF);
        sprite.Draw(nullptr);
        const int cx = size.w * 3 / 4, cy = size.h / 4, half = 50 * size.w / 1366;
        EXPECT_EQ(At(cx, cy).r, 255) << size.w;
        EXPECT_EQ(At(cx - half + 2, cy - half + 2).r, 255) << size.w;
        EXPECT_EQ(At(cx - half - 2, cy).r, 0) << size.w;
        EXPECT_EQ(At(cx, cy + half + 2).r, 0) << size.w;
    }
}

TEST(Render, GreyScaleImageLoadsAsRgba) {
    PENNYWICK_REQUIRE_GL();
    const std::string path = "tests/fixtures/graphics/grey_3x2.png"; // 8-bit grey, no alpha
    const unsigned char grey[6] = {0, 40, 80, 120, 200, 255};
    Texture* texture = GraphicsSystem::LoadTexture(path.c_str(), nullptr);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->channels, 1);
    EXPECT_EQ(texture->label, path);
    const std::vector<uint8_t> rgba = StoredColours(texture);
    ASSERT_EQ(rgba.size(), 3u * 2 * 4);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(rgba[i * 4 + 0], grey[i]);
        EXPECT_EQ(rgba[i * 4 + 1], grey[i]);
        EXPECT_EQ(rgba[i * 4 + 2], grey[i]);
        EXPECT_EQ(rgba[i * 4 + 3], 255);
    }
    delete texture;
}

TEST(Render, TexturesHoldNoMipmapChainAndDrawAsIfTheyHadOne) {
    PENNYWICK_REQUIRE_GL();
    // A busy 64 x 64 picture: a one-pixel checker with coloured stripes, so that any sampling
    // of a reduced level would change the averaged colours.
    const int size = 64;
    std::vector<uint8_t> rgba(size * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            uint8_t* p = &rgba[(y * size + x) * 4];
            const bool on = (x + y) % 2 == 0;
            p[0] = on ? 255 : 0;
            p[1] = static_cast<uint8_t>(x * 4);
            p[2] = static_cast<uint8_t>((y % 8) * 32);
            p[3] = 255;
        }
    Texture* texture =
        GraphicsSystem::LoadTexture(WritePng("busy.png", size, size, rgba).c_str(), nullptr);
    ASSERT_NE(texture, nullptr);
    gl::BindTexture(GL_TEXTURE_2D, texture->glTexture);
    GLint levelOneWidth = -1;
    gl::GetTexLevelParameteriv(GL_TEXTURE_2D, 1, GL_TEXTURE_WIDTH, &levelOneWidth);
    EXPECT_EQ(levelOneWidth, 0); // the base level only
    gl::BindTexture(GL_TEXTURE_2D, 0);

    // Minified (a quarter and a tenth of its size) and magnified, side by side.
    auto draw = [&] {
        GLTestContext::BeginFrame();
        Sprite quarter(-400, 0, 16, 16, 0xFFFFFFFF, texture);
        Sprite tenth(-300, 0, 6.4f, 6.4f, 0xFFFFFFFF, texture);
        Sprite large(0, 0, 300, 300, 0xFFFFFFFF, texture);
        quarter.Draw(nullptr);
        tenth.Draw(nullptr);
        large.Draw(nullptr);
        std::vector<uint8_t> frame(GLTestContext::kWidth * GLTestContext::kHeight * 4);
        gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
        gl::ReadPixels(0, 0, GLTestContext::kWidth, GLTestContext::kHeight, GL_RGBA,
                       GL_UNSIGNED_BYTE, frame.data());
        return frame;
    };
    const std::vector<uint8_t> withoutChain = draw();
    Screenshot::SavePNG(ShotPath("no_mipmaps"));

    // A complete chain whose every reduced level is pure green: were any of it sampled, green
    // would show in the minified copies.
    gl::BindTexture(GL_TEXTURE_2D, texture->glTexture);
    int levels = 0;
    for (int w = size / 2; w >= 1; w /= 2) {
        std::vector<uint8_t> level(static_cast<size_t>(w * w * 4));
        for (size_t i = 0; i < level.size(); i += 4) {
            level[i + 1] = 255;
            level[i + 3] = 255;
        }
        gl::TexImage2D(GL_TEXTURE_2D, ++levels, GL_RGBA8, w, w, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                       level.data());
    }
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels);
    gl::BindTexture(GL_TEXTURE_2D, 0);
    const std::vector<uint8_t> withChain = draw();

    EXPECT_TRUE(withoutChain == withChain);
    // The minified copies were drawn at all (not black).
    const Pixel quarter = At(683 - 400, 384);
    EXPECT_GT(quarter.r + quarter.g + quarter.b, 60);
    delete texture;
}

// Pictures of few colours are stored as colour indices and filtered in the shader: drawn
// minified, magnified, stretched and half transparent, they must look as the same picture stored
// as colours does, within the rounding of the filter's weights. A picture of one colour is
// stored as one texel and draws the same.
TEST(Render, PicturesOfFewColoursDrawAsTheirColoursWould) {
    PENNYWICK_REQUIRE_GL();
    const int w = 24, h = 20;
    std::vector<uint8_t> rgba(w * h * 4), flat(w * h * 4);
    for (int i = 0; i < w * h; ++i) {
        const int x = i % w, y = i / w;
        uint8_t* p = &rgba[static_cast<size_t>(i) * 4];
        p[0] = static_cast<uint8_t>((x * 37) & 0xE0); // under 256 colours in all
        p[1] = static_cast<uint8_t>((y * 41) & 0xE0);
        p[2] = (x + y) % 3 == 0 ? 255 : 40;
        p[3] = x < 3 ? 0 : (y % 4 == 0 ? 128 : 255);
        const uint8_t one[4] = {200, 120, 30, 255};
        std::copy_n(one, 4, &flat[static_cast<size_t>(i) * 4]);
    }
    Texture* indexed =
        GraphicsSystem::LoadTexture(WritePng("few.png", w, h, rgba).c_str(), nullptr);
    Texture* single = GraphicsSystem::LoadTexture(WritePng("one.png", w, h, flat).c_str(), nullptr);
    ASSERT_NE(indexed, nullptr);
    ASSERT_NE(single, nullptr);
    ASSERT_NE(indexed->colourTable, 0u);
    EXPECT_TRUE(StoredColours(indexed) == rgba);
    int singleWidth = 0;
    EXPECT_EQ(StoredColours(single, &singleWidth), std::vector<uint8_t>({200, 120, 30, 255}));
    EXPECT_EQ(singleWidth, 1);
    EXPECT_EQ(single->width, w); // the picture's own size all the same
    EXPECT_EQ(single->height, h);

    auto draw = [&](Texture* picture, Texture* plain) {
        GLTestContext::BeginFrame();
        Sprite small(-500, 100, 9, 7, 0xFFFFFFFF, picture);
        Sprite large(-150, 0, 410, 330, 0xFFFFFFFF, picture);
        Sprite stretched(300, 150, 333, 41, 0x80FFC0FF, picture);
        Sprite flatSprite(300, -200, 140, 90, 0xFFFFFFFF, plain);
        small.Draw(nullptr);
        large.Draw(nullptr);
        stretched.Draw(nullptr);
        flatSprite.Draw(nullptr);
        return ReadFrame();
    };
    const std::vector<uint8_t> drawnIndexed = draw(indexed, single);
    Screenshot::SavePNG(ShotPath("few_colours"));

    // The same pictures stored as colours, whole.
    auto plainTexture = [](const std::vector<uint8_t>& pixels, int pw, int ph) {
        GLuint name = 0;
        gl::GenTextures(1, &name);
        gl::BindTexture(GL_TEXTURE_2D, name);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
        gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pw, ph, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                       pixels.data());
        gl::BindTexture(GL_TEXTURE_2D, 0);
        return name;
    };
    Texture plain("", ""), plainFlat("", "");
    plain.glTexture = plainTexture(rgba, w, h);
    plainFlat.glTexture = plainTexture(flat, w, h);
    const std::vector<uint8_t> drawnPlain = draw(&plain, &plainFlat);

    int worst = 0, covered = 0;
    for (size_t i = 0; i < drawnPlain.size(); ++i) {
        worst = std::max(worst, std::abs(int{drawnPlain[i]} - int{drawnIndexed[i]}));
        covered += drawnPlain[i] != 0;
    }
    EXPECT_LE(worst, 2);
    EXPECT_GT(covered, 100000); // the sprites were drawn at all
    delete indexed;
    delete single;
}

namespace {
int g_glErrors = 0;
void CountGLError(const std::string&) {
    ++g_glErrors;
}
} // namespace

TEST(Render, OpenGLErrorsAreCaughtWhereTheyHappen) {
    PENNYWICK_REQUIRE_GL();
    if (GLErrorCheck::Current() == GLErrorCheck::Mode::Off) GTEST_SKIP() << "unchecked build";
    GLErrorCheck::SetHandler(CountGLError);
    g_glErrors = 0;
    const size_t before = GLErrorCheck::Count();
    gl::BindTexture(GL_TEXTURE_2D, 987654); // never made: an error in a core context
    GLErrorCheck::EndFrame();
    const int seen = g_glErrors;
    GLTestContext::FailTestsOnGLErrors();
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(GLErrorCheck::Count(), before + 1);
    EXPECT_NE(GLErrorCheck::LastMessage(), "");
}
