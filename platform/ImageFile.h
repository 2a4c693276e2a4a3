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
    // A picture kept as colour indices (see DecodeImage): one byte per pixel, top row first,
    // and 256 RGBA colours. rgba is then empty.
    std::vector<uint8_t> indices;
    std::vector<uint8_t> colourTable;

    bool Indexed() const { return !indices.empty(); }
    // Bytes the pixels take.
    size_t Bytes() const { return rgba.size() + indices.size() + colourTable.size(); }
};

// The largest picture accepted, per side and in all.
constexpr int kMaxImageSide = 8192;
constexpr int64_t kMaxImagePixels = int64_t{4096} * 4096;

// False when the data is not a whole PNG or JPEG picture within the limits above. With
// keepIndexed, a PNG picture of at most 256 distinct RGBA values comes back as indices
// and the table, each index standing for exactly the RGBA value the full decode gives its pixel;
// every other picture comes back as RGBA rows.
bool DecodeImage(const uint8_t* data, size_t size, DecodedImage& out, bool keepIndexed = false);
// The same for a file; false also when it cannot be read. A file handed to PrefetchImageFiles
// is taken from the decode ahead instead (decoded with keepIndexed set).
bool DecodeImageFile(const std::string& path, DecodedImage& out, bool keepIndexed = false);
// Turns indices and colour table into RGBA rows.
void ExpandIndexed(DecodedImage& image);

// Decoding ahead on a thread of its own: the files are decoded in the order given, with
// keepIndexed set, holding at most maxBytes of decoded pixels that nobody has taken yet.
// DecodeImageFile takes a file's picture from here (waiting for it when it is being decoded);
// a file asked for before the decode ahead has reached it is decoded by the caller as usual.
// A second call adds its files after those of the first.
void PrefetchImageFiles(const std::vector<std::string>& paths, size_t maxBytes);
// True when DecodeImageFile(path) would not wait: the file is not in the decode ahead, or its
// picture is ready.
bool ImageFileReady(const std::string& path);
// Stops the decode ahead and drops what it holds.
void StopPrefetch();
// Writes RGBA rows (top first, tightly packed) as a PNG file. False when it cannot.
bool WritePNGFile(const std::string& path, const uint8_t* rgba, int width, int height);

} // namespace platform
