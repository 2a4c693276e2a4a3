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

// A picture of a few colours may come back as indices into a table; each index must stand for
// exactly the colour the full decode gives its pixel, and a picture of more colours (or a JPEG)
// must come back whole.
TEST(ImageDecode, PicturesOfFewColoursComeBackAsIndicesOfTheSameColours) {
    Bytes many(32 * 16 * 4); // 512 distinct values
    for (size_t i = 0; i < many.size() / 4; ++i) {
        many[i * 4] = static_cast<uint8_t>(i);
        many[i * 4 + 1] = static_cast<uint8_t>(i >> 8);
        many[i * 4 + 3] = 255;
    }
    Bytes few = many; // the same rows cut to 256 values, two of them differing in alpha only
    for (size_t i = 0; i < few.size() / 4; ++i) {
        few[i * 4 + 1] = 0;
        few[i * 4 + 3] = (i & 1) ? 255 : 0;
        few[i * 4] = static_cast<uint8_t>(i & 0xFE);
    }
    const std::string manyPath = testing::TempDir() + "many_colours.png";
    const std::string fewPath = testing::TempDir() + "few_colours.png";
    ASSERT_TRUE(platform::WritePNGFile(manyPath, many.data(), 32, 16));
    ASSERT_TRUE(platform::WritePNGFile(fewPath, few.data(), 32, 16));
    struct Case {
        std::string path;
        bool indexed;
    };
    const Case cases[] = {
        {"tests/fixtures/graphics/grey_3x2.png", true},
        {"assets/animations/letters/letters_7.png", true}, // palette with transparency
        {fewPath, true},
        {manyPath, false},
        {kJpeg, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        platform::DecodedImage whole, indexed;
        ASSERT_TRUE(platform::DecodeImageFile(c.path, whole));
        ASSERT_TRUE(platform::DecodeImageFile(c.path, indexed, true));
        EXPECT_EQ(indexed.Indexed(), c.indexed);
        EXPECT_EQ(indexed.width, whole.width);
        EXPECT_EQ(indexed.channels, whole.channels);
        if (c.indexed) {
            EXPECT_TRUE(indexed.rgba.empty());
            EXPECT_EQ(indexed.indices.size(), whole.rgba.size() / 4);
            EXPECT_EQ(indexed.colourTable.size(), 256u * 4);
        }
        platform::ExpandIndexed(indexed);
        EXPECT_FALSE(indexed.Indexed());
        EXPECT_TRUE(indexed.rgba == whole.rgba);
    }
    std::remove(manyPath.c_str());
    std::remove(fewPath.c_str());
}

// The decode ahead hands out the same pictures as a decode on the spot, a file listed twice
// once for each time; files it does not hold, and files it has not reached, are decoded by the
// caller. (The pictures to compare with are read under another spelling of their path, which
// the decode ahead does not know.)
TEST(ImageDecode, DecodeAheadGivesTheSamePicturesAsADecodeOnTheSpot) {
    const std::string a = "assets/animations/letters/letters_7.png", b = kJpeg,
                      missing = "tests/fixtures/graphics/no_such_picture.png";
    platform::DecodedImage directA, directB, ahead;
    ASSERT_TRUE(platform::DecodeImageFile("./" + a, directA));
    ASSERT_TRUE(platform::DecodeImageFile("./" + b, directB));

    platform::PrefetchImageFiles({a, b, missing, a}, 1); // holds one picture at a time
    for (int copy = 0; copy < 2; ++copy) {
        ASSERT_TRUE(platform::DecodeImageFile(a, ahead, true)) << copy;
        EXPECT_TRUE(ahead.Indexed()) << copy;
        platform::ExpandIndexed(ahead);
        EXPECT_TRUE(ahead.rgba == directA.rgba) << copy;
        if (copy == 1) break;
        ASSERT_TRUE(platform::DecodeImageFile(b, ahead));
        EXPECT_TRUE(ahead.rgba == directB.rgba);
        EXPECT_FALSE(platform::DecodeImageFile(missing, ahead));
    }
    EXPECT_TRUE(platform::ImageFileReady(kPng)); // never listed
    // Asked for without keepIndexed, a picture decoded ahead comes back whole.
    platform::PrefetchImageFiles({a}, 1);
    ASSERT_TRUE(platform::DecodeImageFile(a, ahead));
    EXPECT_FALSE(ahead.Indexed());
    EXPECT_TRUE(ahead.rgba == directA.rgba);

    // Stopped, it holds nothing: whoever asks decodes.
    platform::PrefetchImageFiles({b, a}, 1);
    platform::StopPrefetch();
    EXPECT_TRUE(platform::ImageFileReady(a));
    ASSERT_TRUE(platform::DecodeImageFile(a, ahead));
    EXPECT_TRUE(ahead.rgba == directA.rgba);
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
