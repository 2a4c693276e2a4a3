#include "graphics/Texture.h"

#include <cstring>

#include "app/Log.h"
#include "graphics/GraphicsSystem.h"
#include "graphics/GLFunctions.h"
#include "platform/ImageFile.h"

namespace {

// A new texture, left bound to GL_TEXTURE_2D with both filters and both wraps set; 0 when GL
// could not make one. Every texture of the game is sampled without mipmaps (linear or nearest
// minification), so each holds its base level only: a chain would cost memory and load time
// and never be read.
GLuint NewTexture(GLint filter, GLint wrap) {
    GLuint texture = 0;
    gl::GenTextures(1, &texture);
    if (texture == 0) return 0;
    gl::BindTexture(GL_TEXTURE_2D, texture);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    return texture;
}

// Pictures smaller than this many pixels are kept as colour indices when they have at most 256
// colours: a quarter of the memory. Their sampling costs more (the shader filters the four
// nearest texels itself), so pictures of half the screen or more, which are drawn over large
// parts of it every frame (the parallax layer, the pause and dialog panels), keep their colours.
constexpr int64_t kMaxIndexedPixels = int64_t{Texture::kRenderWidth} * Texture::kRenderHeight / 2;

// True when every pixel has the same value.
bool OneValue(const uint8_t* data, size_t count, size_t size) {
    for (size_t i = 1; i < count; ++i)
        if (std::memcmp(data, data + i * size, size) != 0) return false;
    return true;
}

GLuint Upload(GLint format, GLenum layout, int w, int h, const uint8_t* pixels, GLint filter) {
    const GLuint texture = NewTexture(filter, GL_CLAMP_TO_EDGE);
    if (texture == 0) return 0;
    // Rows are tightly packed whatever the width.
    gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl::TexImage2D(GL_TEXTURE_2D, 0, format, w, h, 0, layout, GL_UNSIGNED_BYTE, pixels);
    gl::BindTexture(GL_TEXTURE_2D, 0);
    return texture;
}

} // namespace

Texture::Texture() : Texture(kRenderWidth, kRenderHeight) {}

Texture::Texture(int32_t targetWidth, int32_t targetHeight)
    : name(kRenderTextureName), label("Lights"), width(targetWidth), height(targetHeight) {
    CreateRenderTexture();
}

Texture::Texture(const std::string& path, const std::string& textureLabel)
    : name(path), label(textureLabel.empty() ? path : textureLabel) {
    Load(path);
}

Texture::~Texture() {
    DropShare();
}

void Texture::DeleteGL() {
    if (glTexture && glTexture != kNoContextTexture) gl::DeleteTextures(1, &glTexture);
    if (colourTable) gl::DeleteTextures(1, &colourTable);
    if (depthTexture) gl::DeleteTextures(1, &depthTexture);
    if (framebuffer) gl::DeleteFramebuffers(1, &framebuffer);
}

bool Texture::IsRenderTexture() const {
    return name == kRenderTextureName;
}

void Texture::Load(const std::string& path) {
    platform::DecodedImage image;
    if (!platform::DecodeImageFile(path, image, true)) return;
    width = image.width;
    height = image.height;
    channels = image.channels;
    if (!GraphicsSystem::HasContext()) {
        // A run without a context (headless) draws nothing, but the game must see the same
        // textures as with one, so the picture is decoded all the same and a placeholder
        // name stands in for the GL texture.
        glTexture = kNoContextTexture;
        return;
    }
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    if (image.Indexed() && int64_t{width} * height >= kMaxIndexedPixels)
        platform::ExpandIndexed(image);

    GLuint texture = 0, table = 0;
    if (image.Indexed() && !OneValue(image.indices.data(), count, 1)) {
        texture = Upload(GL_R8, GL_RED, width, height, image.indices.data(), GL_NEAREST);
        table =
            texture ? Upload(GL_RGBA8, GL_RGBA, 256, 1, image.colourTable.data(), GL_NEAREST) : 0;
        if (table == 0 && texture) {
            gl::DeleteTextures(1, &texture);
            texture = 0;
        }
    } else {
        // A picture of one colour samples the same from a single texel, stretched as it is.
        if (image.Indexed()) platform::ExpandIndexed(image);
        const bool one = OneValue(image.rgba.data(), count, 4);
        texture = Upload(GL_RGBA8, GL_RGBA, one ? 1 : width, one ? 1 : height, image.rgba.data(),
                         GL_LINEAR);
    }
    if (texture == 0) {
        Log::Write("ERROR Texture::Load (\"" + path + "\"): OpenGL could not create a texture");
        return;
    }
    if (glTexture && glTexture != kNoContextTexture) gl::DeleteTextures(1, &glTexture);
    if (colourTable) gl::DeleteTextures(1, &colourTable);
    glTexture = texture;
    colourTable = table;
}

void Texture::CreateRenderTexture() {
    // Any step that fails leaves no GL object behind: a colour image without its framebuffer
    // is no target, and glTexture 0 tells the creator to discard the texture.
    auto fail = [this](const char* message) {
        Log::Write(message);
        if (framebuffer) gl::DeleteFramebuffers(1, &framebuffer);
        if (glTexture) gl::DeleteTextures(1, &glTexture);
        if (depthTexture) gl::DeleteTextures(1, &depthTexture);
        framebuffer = 0;
        glTexture = 0;
        depthTexture = 0;
    };
    constexpr const char* kNoTexture =
        "ERROR Texture::CreateRenderTexture: OpenGL could not create a render texture";

    glTexture = NewTexture(GL_LINEAR, GL_CLAMP_TO_BORDER);
    if (glTexture == 0) return fail(kNoTexture);
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   nullptr);
    gl::BindTexture(GL_TEXTURE_2D, 0);

    depthTexture = NewTexture(GL_NEAREST, GL_CLAMP_TO_EDGE);
    if (depthTexture == 0) return fail(kNoTexture);
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT, width, height, 0, GL_DEPTH_COMPONENT,
                   GL_UNSIGNED_BYTE, nullptr);
    gl::BindTexture(GL_TEXTURE_2D, 0);

    gl::GenFramebuffers(1, &framebuffer);
    if (framebuffer == 0)
        return fail("ERROR Texture::CreateRenderTexture: OpenGL could not create a frame buffer");
    gl::BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, glTexture, 0);
    gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depthTexture, 0);
    if (gl::CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        fail("ERROR GraphicsSystem::CreateRenderBuffer: The buffer could not be created");
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
}
