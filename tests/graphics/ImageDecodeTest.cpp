// Pictures are files a player can replace: every damaged, truncated or oversized picture must
// fail to decode, and fail quietly, while whole PNG and JPEG files of every kind the game ships
// decode to the size and colours they hold.
#include "app/Log.h"
#include "graphics/GraphicsSystem.h"
#include "graphics/Texture.h"
#include "platform/ImageFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

Bytes ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

size_t Find(const Bytes& bytes, std::initializer_list<uint8_t> pattern, size_t from = 0) {
    for (size_t i = from; i + pattern.size() <= bytes.size(); ++i)
        if (std::equal(pattern.begin(), pattern.end(), bytes.begin() + static_cast<long>(i)))
            return i;
    return std::string::npos;
}

std::vector<std::string>& Logged() {
    static std::vector<std::string> lines;
    return lines;
}

const char* kPng = "assets/textures/plus.png";
const char* kJpeg = "tests/fixtures/graphics/gradient_16x12.jpg";

TEST(ImageDecode, WrittenPngReadsBackAsWritten) {
    Bytes rgba(5 * 3 * 4);
    for (size_t i = 0; i < rgba.size(); ++i)
        rgba[i] = static_cast<uint8_t>(i * 37 + 11);
    const std::string path = testing::TempDir() + "written.png";
    ASSERT_TRUE(platform::WritePNGFile(path, rgba.data(), 5, 3));
    platform::DecodedImage image;
    ASSERT_TRUE(platform::DecodeImageFile(path, image));
    EXPECT_EQ(image.width, 5);
    EXPECT_EQ(image.height, 3);
    EXPECT_EQ(image.channels, 4);
    EXPECT_EQ(image.rgba, rgba);
    std::remove(path.c_str());
    EXPECT_FALSE(
        platform::WritePNGFile(testing::TempDir() + "no/such/folder/x.png", rgba.data(), 5, 3));
}

TEST(ImageDecode, EveryKindOfShippedPictureDecodes) {
    struct Case {
        const char* path;
        int width, height, channels;
        uint32_t firstPixel; // 0xRRGGBBAA of the top-left pixel
    };
    const Case cases[] = {
        {"tests/fixtures/graphics/grey_3x2.png", 3, 2, 1, 0x000000FF},
        {kPng, 48, 48, 4, 0},                                      // RGBA
        {"assets/animations/letters/letters_7.png", 64, 96, 4, 0}, // palette, tRNS
        {"assets/textures/Halvane.jpg", 1366, 768, 3, 0},          // a photograph
        {kJpeg, 16, 12, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        platform::DecodedImage image;
        ASSERT_TRUE(platform::DecodeImageFile(c.path, image));
        EXPECT_EQ(image.width, c.width);
        EXPECT_EQ(image.height, c.height);
        EXPECT_EQ(image.channels, c.channels);
        ASSERT_EQ(image.rgba.size(), size_t(c.width) * size_t(c.height) * 4);
        if (c.firstPixel != 0) {
            const uint32_t first = uint32_t{image.rgba[0]} << 24 | uint32_t{image.rgba[1]} << 16 |
                                   uint32_t{image.rgba[2]} << 8 | image.rgba[3];
            EXPECT_EQ(first, c.firstPixel);
        }
    }
    // The palette picture's transparent surround stays transparent.
    platform::DecodedImage letter;
    ASSERT_TRUE(platform::DecodeImageFile("assets/animations/letters/letters_7.png", letter));
    EXPECT_EQ(letter.rgba[3], 0);
}

TEST(ImageDecode, DamagedTruncatedAndOversizedPicturesFailQuietly) {
    const Bytes png = ReadBytes(kPng);
    const Bytes jpeg = ReadBytes(kJpeg);
    ASSERT_GT(png.size(), 100u);
    ASSERT_GT(jpeg.size(), 100u);
    const size_t idat = Find(png, {'I', 'D', 'A', 'T'});
    const size_t dht = Find(jpeg, {0xFF, 0xC4});
    const size_t sof = Find(jpeg, {0xFF, 0xC0});
    ASSERT_NE(idat, std::string::npos);
    ASSERT_NE(dht, std::string::npos);
    ASSERT_NE(sof, std::string::npos);

    struct Case {
        const char* what;
        std::function<Bytes()> make;
    };
    auto cut = [](Bytes b, size_t n) {
        b.resize(n);
        return b;
    };
    const Case cases[] = {
        {"empty file", [] { return Bytes(); }},
        {"not a picture", [] { return Bytes{'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0}; }},
        {"PNG cut after its header", [&] { return cut(png, 33); }},
        {"PNG cut inside its pixels", [&] { return cut(png, idat + 40); }},
        {"PNG without its last byte", [&] { return cut(png, png.size() - 1); }},
        {"PNG with a changed pixel byte",
         [&] {
             Bytes b = png;
             b[idat + 20] ^= 0x5A; // the chunk's checksum no longer matches
             return b;
         }},
        {"PNG claiming 60000 x 60000 pixels",
         [&] {
             Bytes b = png;
             b[16] = 0, b[17] = 0, b[18] = 0xEA, b[19] = 0x60;
             b[20] = 0, b[21] = 0, b[22] = 0xEA, b[23] = 0x60;
             return b;
         }},
        {"JPEG cut after its tables", [&] { return cut(jpeg, sof + 4); }},
        {"JPEG cut inside its scan", [&] { return cut(jpeg, jpeg.size() * 3 / 4); }},
        {"JPEG without its end marker", [&] { return cut(jpeg, jpeg.size() - 2); }},
        {"JPEG whose Huffman code counts exceed 256",
         [&] {
             Bytes b = jpeg;
             for (size_t i = dht + 5; i < dht + 5 + 16; ++i)
                 b[i] = 0xFF;
             return b;
         }},
        {"JPEG claiming 65000 x 65000 pixels",
         [&] {
             Bytes b = jpeg;
             b[sof + 5] = b[sof + 7] = 0xFD;
             b[sof + 6] = b[sof + 8] = 0xE8;
             return b;
         }},
    };
    Logged().clear();
    Log::SetObserver([](const std::string& line) { Logged().push_back(line); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Bytes bytes = c.make();
        platform::DecodedImage image;
        EXPECT_FALSE(platform::DecodeImage(bytes.data(), bytes.size(), image));
        EXPECT_TRUE(image.rgba.empty());
        // The texture made from it is discarded, with no word from the texture itself: the
        // resource manager reports the failure.
        const std::string path = testing::TempDir() + "damaged_picture";
        WriteBytes(path, bytes);
        std::unique_ptr<Texture> texture(GraphicsSystem::LoadTexture(path.c_str(), nullptr));
        EXPECT_EQ(texture, nullptr);
        std::remove(path.c_str());
    }
    Log::SetObserver(nullptr);
    EXPECT_TRUE(Logged().empty());
}

} // namespace
