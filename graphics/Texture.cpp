#include "graphics/Texture.h"

#include "app/Log.h"
#include "graphics/GraphicsSystem.h"
#include "graphics/GLFunctions.h"

#include <cstdio>
#include <stb_image.h>

Texture::Texture()
    : name(kRenderTextureName), label("Lights"), width(kRenderWidth), height(kRenderHeight),
      refCount(new int32_t(1)) {
    CreateRenderTexture();
}

Texture::Texture(const std::string& path, const std::string& textureLabel)
    : name(path), label(textureLabel.empty() ? path : textureLabel), refCount(new int32_t(1)) {
    Load(path);
}

Texture::Texture(const Texture& other)
    : name(other.name), label(other.label), width(other.width), height(other.height),
      glTexture(other.glTexture), channels(other.channels), framebuffer(other.framebuffer),
      depthTexture(other.depthTexture), refCount(other.refCount) {
    ++*refCount;
}

Texture& Texture::operator=(const Texture& other) {
    if (this == &other || refCount == other.refCount) return *this;
    ReleaseShared();
    name = other.name;
    label = other.label;
    width = other.width;
    height = other.height;
    glTexture = other.glTexture;
    channels = other.channels;
    framebuffer = other.framebuffer;
    depthTexture = other.depthTexture;
    refCount = other.refCount;
    ++*refCount;
    return *this;
}

Texture::~Texture() {
    ReleaseShared();
}

void Texture::ReleaseShared() {
    if (!refCount) return;
    if (--*refCount == 0) {
        if (glTexture && glTexture != kNoContextTexture) gl::DeleteTextures(1, &glTexture);
        if (depthTexture) gl::DeleteTextures(1, &depthTexture);
        if (framebuffer) gl::DeleteFramebuffers(1, &framebuffer);
        delete refCount;
    }
    glTexture = 0;
    depthTexture = 0;
    framebuffer = 0;
    refCount = nullptr;
}

bool Texture::IsRenderTexture() const {
    return name == kRenderTextureName;
}

void Texture::Load(const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return;
    int w = 0, h = 0, n = 0;
    if (!GraphicsSystem::HasContext()) {
        // A run without a context (headless) draws nothing, but the game must see the same
        // textures as with one: read the size from the header and stand in a placeholder name.
        const bool ok = stbi_info_from_file(file, &w, &h, &n) != 0;
        std::fclose(file);
        if (!ok) return;
        width = w;
        height = h;
        channels = n;
        glTexture = kNoContextTexture;
        return;
    }
    stbi_uc* pixels = stbi_load_from_file(file, &w, &h, &n, 4);
    std::fclose(file);
    if (!pixels) return;
    width = w;
    height = h;
    channels = n;

    GLuint texture = 0;
    gl::GenTextures(1, &texture);
    if (texture == 0) {
        Log::Write("ERROR Texture::Load (\"" + path + "\"): OpenGL could not create a texture");
        stbi_image_free(pixels);
        return;
    }
    gl::BindTexture(GL_TEXTURE_2D, texture);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Rows are tightly packed whatever the width.
    gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    gl::GenerateMipmap(GL_TEXTURE_2D);
    gl::BindTexture(GL_TEXTURE_2D, 0);
    stbi_image_free(pixels);
    if (glTexture) gl::DeleteTextures(1, &glTexture);
    glTexture = texture;
}

void Texture::CreateRenderTexture() {
    GLuint colour = 0;
    gl::GenTextures(1, &colour);
    if (colour == 0) {
        Log::Write("ERROR Texture::CreateRenderTexture: OpenGL could not create a render texture");
        return;
    }
    glTexture = colour;
    gl::BindTexture(GL_TEXTURE_2D, colour);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   nullptr);
    gl::BindTexture(GL_TEXTURE_2D, 0);

    GLuint depth = 0;
    gl::GenTextures(1, &depth);
    if (depth == 0) {
        Log::Write("ERROR Texture::CreateRenderTexture: OpenGL could not create a render texture");
        // Without its framebuffer the colour image is no target: report the whole texture as
        // failed, so the creator discards it.
        gl::DeleteTextures(1, &glTexture);
        glTexture = 0;
        return;
    }
    depthTexture = depth;
    gl::BindTexture(GL_TEXTURE_2D, depth);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT, width, height, 0, GL_DEPTH_COMPONENT,
                   GL_UNSIGNED_BYTE, nullptr);
    gl::BindTexture(GL_TEXTURE_2D, 0);

    GLuint fbo = 0;
    gl::GenFramebuffers(1, &fbo);
    if (fbo == 0) {
        Log::Write("ERROR Texture::CreateRenderTexture: OpenGL could not create a frame buffer");
        gl::DeleteTextures(1, &glTexture);
        gl::DeleteTextures(1, &depthTexture);
        glTexture = 0;
        depthTexture = 0;
        return;
    }
    gl::BindFramebuffer(GL_FRAMEBUFFER, fbo);
    gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
    gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
    framebuffer = fbo;
    if (gl::CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Write("ERROR GraphicsSystem::CreateRenderBuffer: The buffer could not be created");
        gl::DeleteFramebuffers(1, &framebuffer);
        gl::DeleteTextures(1, &glTexture);
        gl::DeleteTextures(1, &depthTexture);
        framebuffer = 0;
        glTexture = 0;
        depthTexture = 0;
    }
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
}
