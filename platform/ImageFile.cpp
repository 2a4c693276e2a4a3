#include "platform/ImageFile.h"

#include "platform/DecodeAhead.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <fstream>
#include <iterator>
#include <utility>

namespace platform {

namespace {

enum class ImageKind { None, Png, Jpeg };

// What the file's own headers say, read before any decoding so that a picture claiming an
// absurd size is refused before memory is set aside for it.
struct ImageHeader {
    ImageKind kind = ImageKind::None;
    int width = 0;
    int height = 0;
    int channels = 0;
};

uint32_t Big32(const uint8_t* p) {
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}

uint32_t Big16(const uint8_t* p) {
    return uint32_t{p[0]} << 8 | p[1];
}

// The header chunk, then the chunk list up to the end chunk, which a whole file has (the
// decoder stops reading after the last row): a transparency chunk adds an alpha channel to a
// picture that has none.
bool ReadPngHeader(const uint8_t* data, size_t size, ImageHeader& header) {
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (size < 33 || std::memcmp(data, kSignature, 8) != 0) return false;
    if (Big32(data + 8) != 13 || std::memcmp(data + 12, "IHDR", 4) != 0) return false;
    const uint32_t w = Big32(data + 16);
    const uint32_t h = Big32(data + 20);
    if (w == 0 || h == 0 || w > INT_MAX || h > INT_MAX) return false;
    int channels = 0;
    switch (data[25]) { // colour type
    case 0:
        channels = 1;
        break;
    case 2:
        channels = 3;
        break;
    case 3:
        channels = 3;
        break;
    case 4:
        channels = 2;
        break;
    case 6:
        channels = 4;
        break;
    default:
        return false;
    }
    bool pixels = false;
    for (size_t at = 33;;) {
        if (size - at < 12) return false; // length, type and checksum of the next chunk
        const uint32_t length = Big32(data + at);
        if (length > size - at - 12) return false;
        const uint8_t* type = data + at + 4;
        if (std::memcmp(type, "IEND", 4) == 0) break;
        if (std::memcmp(type, "IDAT", 4) == 0) pixels = true;
        if (!pixels && std::memcmp(type, "tRNS", 4) == 0 && (channels == 1 || channels == 3))
            ++channels;
        at += 12 + length;
    }
    header.kind = ImageKind::Png;
    header.width = static_cast<int>(w);
    header.height = static_cast<int>(h);
    header.channels = channels;
    return true;
}

// Walks the markers up to the first scan, taking the size and component count from the frame
// header, and then asks for the end-of-image marker after the scan: the decoder itself makes up
// the rest of a truncated file rather than failing.
bool ReadJpegHeader(const uint8_t* data, size_t size, ImageHeader& header) {
    if (size < 4 || data[0] != 0xFF || data[1] != 0xD8) return false;
    size_t at = 2;
    bool haveFrame = false;
    for (;;) {
        if (at >= size || data[at] != 0xFF) return false;
        while (at < size && data[at] == 0xFF)
            ++at; // fill bytes
        if (at >= size) return false;
        const uint8_t marker = data[at++];
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue; // no length
        if (marker == 0xD8 || marker == 0xD9) return false; // a second start, or an early end
        if (at + 2 > size) return false;
        const uint32_t length = Big16(data + at);
        if (length < 2 || length > size - at) return false;
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (length < 8) return false;
            header.height = static_cast<int>(Big16(data + at + 3));
            header.width = static_cast<int>(Big16(data + at + 5));
            header.channels = data[at + 7];
            haveFrame = header.width > 0 && header.height > 0 &&
                        (header.channels == 1 || header.channels == 3 || header.channels == 4);
            if (!haveFrame) return false;
        }
        at += length;
        if (marker == 0xDA) break; // start of the first scan
    }
    if (!haveFrame) return false;
    for (size_t i = at; i + 1 < size; ++i)
        if (data[i] == 0xFF && data[i + 1] == 0xD9) {
            header.kind = ImageKind::Jpeg;
            return true;
        }
    return false;
}

bool ReadHeader(const uint8_t* data, size_t size, ImageHeader& header) {
    if (data == nullptr) return false;
    if (!ReadPngHeader(data, size, header) && !ReadJpegHeader(data, size, header)) return false;
    return header.width <= kMaxImageSide && header.height <= kMaxImageSide &&
           int64_t{header.width} * header.height <= kMaxImagePixels;
}

} // namespace

namespace {

// Colour indices for RGBA rows of at most 256 distinct values, numbered in the order they
// first appear; false (and nothing kept) for a picture of more.
bool TakeIndices(const uint8_t* rgba, size_t count, DecodedImage& out) {
    // Open addressing over 1024 slots: at most 256 are ever used.
    constexpr size_t kSlots = 1024;
    uint32_t keys[kSlots];
    int16_t slotIndex[kSlots];
    std::fill(std::begin(slotIndex), std::end(slotIndex), int16_t{-1});
    std::vector<uint8_t> indices(count);
    std::vector<uint8_t> table(256 * 4, 0);
    size_t colours = 0;
    uint32_t last = 0;
    uint8_t lastIndex = 0;
    bool haveLast = false;
    for (size_t i = 0; i < count; ++i) {
        uint32_t value;
        std::memcpy(&value, rgba + i * 4, 4);
        if (haveLast && value == last) {
            indices[i] = lastIndex;
            continue;
        }
        size_t slot = (value * 2654435761u) >> 22; // the top 10 bits
        while (slotIndex[slot] >= 0 && keys[slot] != value)
            slot = (slot + 1) & (kSlots - 1);
        if (slotIndex[slot] < 0) {
            if (colours == 256) return false;
            keys[slot] = value;
            slotIndex[slot] = static_cast<int16_t>(colours);
            std::memcpy(table.data() + colours * 4, &value, 4);
            ++colours;
        }
        last = value;
        lastIndex = static_cast<uint8_t>(slotIndex[slot]);
        haveLast = true;
        indices[i] = lastIndex;
    }
    out.indices = std::move(indices);
    out.colourTable = std::move(table);
    return true;
}

} // namespace

bool DecodeImage(const uint8_t* data, size_t size, DecodedImage& out, bool keepIndexed) {
    ImageHeader header;
    if (size > INT_MAX || !ReadHeader(data, size, header)) return false;
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!rw) return false;
    SDL_Surface* decoded = header.kind == ImageKind::Png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
    SDL_RWclose(rw);
    if (!decoded) return false;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) {
        SDL_FreeSurface(decoded);
        return false;
    }
    SDL_FreeSurface(decoded);
    const bool sameSize = rgba->w == header.width && rgba->h == header.height;
    if (sameSize) {
        const size_t row = static_cast<size_t>(rgba->w) * 4;
        out.rgba.resize(row * static_cast<size_t>(rgba->h));
        out.indices.clear();
        out.colourTable.clear();
        SDL_LockSurface(rgba);
        const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
        for (int y = 0; y < rgba->h; ++y)
            std::memcpy(out.rgba.data() + row * static_cast<size_t>(y),
                        pixels + static_cast<size_t>(rgba->pitch) * static_cast<size_t>(y), row);
        SDL_UnlockSurface(rgba);
        out.width = rgba->w;
        out.height = rgba->h;
        out.channels = header.channels;
        if (keepIndexed && header.kind == ImageKind::Png &&
            TakeIndices(out.rgba.data(), out.rgba.size() / 4, out))
            std::vector<uint8_t>().swap(out.rgba);
    }
    SDL_FreeSurface(rgba);
    return sameSize;
}

void ExpandIndexed(DecodedImage& image) {
    if (!image.Indexed()) return;
    image.rgba.resize(image.indices.size() * 4);
    for (size_t i = 0; i < image.indices.size(); ++i)
        std::memcpy(image.rgba.data() + i * 4, image.colourTable.data() + image.indices[i] * 4, 4);
    std::vector<uint8_t>().swap(image.indices);
    std::vector<uint8_t>().swap(image.colourTable);
}

namespace {

bool ReadAndDecode(const std::string& path, DecodedImage& out, bool keepIndexed) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
    if (in.bad()) return false;
    return DecodeImage(bytes.data(), bytes.size(), out, keepIndexed);
}

DecodeAhead<DecodedImage> prefetch;

} // namespace

void PrefetchImageFiles(const std::vector<std::string>& paths, size_t maxBytes) {
    if (paths.empty()) return;
    // The image loaders set themselves up on first use; that happens here, before the thread.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    prefetch.Add(
        paths,
        [](const std::string& path, DecodedImage& image) {
            return ReadAndDecode(path, image, true);
        },
        [](const DecodedImage& image) { return image.Bytes(); }, maxBytes);
}

bool ImageFileReady(const std::string& path) {
    return prefetch.Ready(path);
}

void StopPrefetch() {
    prefetch.Stop();
}

bool DecodeImageFile(const std::string& path, DecodedImage& out, bool keepIndexed) {
    switch (prefetch.Take(path, out)) {
    case DecodeAhead<DecodedImage>::Taken::NotAhead:
        return ReadAndDecode(path, out, keepIndexed);
    case DecodeAhead<DecodedImage>::Taken::Failed:
        return false;
    case DecodeAhead<DecodedImage>::Taken::Decoded:
        break;
    }
    if (!keepIndexed) ExpandIndexed(out);
    return true;
}

bool WritePNGFile(const std::string& path, const uint8_t* rgba, int width, int height) {
    if (!rgba || width <= 0 || height <= 0) return false;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(rgba), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

} // namespace platform
