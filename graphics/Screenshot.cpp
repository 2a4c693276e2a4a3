#include "graphics/Screenshot.h"

#include "graphics/GLFunctions.h"
#include "graphics/GraphicsSystem.h"
#include "platform/ImageFile.h"
#include "platform/PlatformWindow.h"

#include <cstring>

namespace Screenshot {
namespace {
// Reads a rectangle of the window's colour buffer; rows come back bottom first.
bool ReadWindow(int32_t x, int32_t y, int32_t w, int32_t h, uint8_t* out) {
    if (!GraphicsSystem::HasContext() || w <= 0 || h <= 0) return false;
    GLint previous = 0;
    gl::GetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    gl::BindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    gl::ReadBuffer(GL_BACK);
    gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl::ReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, out);
    gl::BindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
    return true;
}
} // namespace

bool ReadFrame(std::vector<uint8_t>& rgba, int32_t& width, int32_t& height) {
    int w = 0, h = 0;
    platform::GetNativeWindowClientSize(w, h);
    width = w;
    height = h;
    const size_t row = static_cast<size_t>(w) * 4;
    rgba.assign(row * static_cast<size_t>(h > 0 ? h : 0), 0);
    if (!ReadWindow(0, 0, w, h, rgba.data())) return false;
    // GL gives the bottom row first; images start at the top.
    std::vector<uint8_t> swap(row);
    for (int32_t top = 0, bottom = h - 1; top < bottom; ++top, --bottom) {
        uint8_t* a = rgba.data() + row * static_cast<size_t>(top);
        uint8_t* b = rgba.data() + row * static_cast<size_t>(bottom);
        std::memcpy(swap.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, swap.data(), row);
    }
    return true;
}

bool ReadPixel(int32_t x, int32_t y, uint8_t rgba[4]) {
    int w = 0, h = 0;
    platform::GetNativeWindowClientSize(w, h);
    if (x < 0 || y < 0 || x >= w || y >= h) return false;
    return ReadWindow(x, h - 1 - y, 1, 1, rgba);
}

bool SavePNG(const std::string& path) {
    std::vector<uint8_t> rgba;
    int32_t w = 0, h = 0;
    if (!ReadFrame(rgba, w, h)) return false;
    // The window shows the frame opaque whatever alpha the clear left in the buffer.
    for (size_t i = 3; i < rgba.size(); i += 4)
        rgba[i] = 255;
    return platform::WritePNGFile(path, rgba.data(), w, h);
}

} // namespace Screenshot
