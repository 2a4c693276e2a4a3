#pragma once
// An image texture decoded from a PNG or JPEG file, or a render texture: a colour image with a
// depth image attached to a framebuffer. Copies share the GL objects.
#include <cstdint>
#include <string>

#include "graphics/SharedGL.h"

class Texture : public SharedGL<Texture> {
  public:
    // The name every render texture carries; the renderer recognises render targets by it.
    static constexpr const char* kRenderTextureName = "OpenGL Render texture";
    static constexpr int32_t kRenderWidth = 1366;
    static constexpr int32_t kRenderHeight = 768;
    // glTexture of an image texture loaded while no GL context exists (a headless run): the
    // image was found and decoded, but nothing was uploaded. Binding it draws nothing.
    static constexpr uint32_t kNoContextTexture = 0xFFFFFFFFu;

    std::string name;  // file path, or kRenderTextureName
    std::string label; // second name given by the creator ("Lights" for the light map)
    int32_t width = 0;
    int32_t height = 0;
    uint32_t glTexture = 0; // colour image; 0 = not loaded
    int32_t channels = 0;   // channels in the image file (pixels are always RGBA)
    // Image textures of at most 256 colours: glTexture holds one colour index per pixel and
    // this 256 x 1 texture the colours (see Load); 0 when glTexture holds the colours.
    uint32_t colourTable = 0;
    uint32_t framebuffer = 0;  // render textures only
    uint32_t depthTexture = 0; // render textures only

    // Render texture: "OpenGL Render texture" / "Lights", 1366 x 768 (or width x height), then
    // CreateRenderTexture(). glTexture stays 0 when any GL object could not be made.
    Texture();
    Texture(int32_t width, int32_t height);
    // Image texture: name = path, label = label (the path when empty), then Load(path).
    // glTexture stays 0 when the file cannot be opened or decoded. Without a GL context the
    // picture is decoded all the same (a damaged one fails alike) and glTexture is
    // kNoContextTexture.
    Texture(const std::string& path, const std::string& label);
    Texture(const Texture& other) = default;
    Texture& operator=(const Texture& other) = default;
    ~Texture();

    void Load(const std::string& path);
    void CreateRenderTexture();
    // True when the name is exactly kRenderTextureName.
    bool IsRenderTexture() const;

  private:
    friend class SharedGL<Texture>;
    void DeleteGL();
};
