#pragma once
// Decoding PNG and JPEG pictures into 8-bit RGBA rows, and writing PNG files, on SDL2_image.
// Pictures are outside files a player can replace: a damaged, truncated or absurdly large one
// fails to decode and nothing else happens.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct DecodedImage {
    int width = 0;
    int height = 0;
    int channels = 0;          // channels in the file: 1 grey, 2 grey and alpha, 3, 4
    std::vector<uint8_t> rgba; // width x height x 4 bytes, top row first
};

// The largest picture accepted, per side and in all.
constexpr int kMaxImageSide = 8192;
constexpr int64_t kMaxImagePixels = int64_t{4096} * 4096;

// False when the data is not a whole PNG or JPEG picture within the limits above.
bool DecodeImage(const uint8_t* data, size_t size, DecodedImage& out);
// The same for a file; false also when it cannot be read.
bool DecodeImageFile(const std::string& path, DecodedImage& out);
// Writes RGBA rows (top first, tightly packed) as a PNG file. False when it cannot.
bool WritePNGFile(const std::string& path, const uint8_t* rgba, int width, int height);

} // namespace platform
