// Pictures through the texture decoder: whatever the bytes, a decoded picture is whole and
// within the limits, and writing it as a PNG and decoding that gives the same pixels.
#include "FuzzSupport.h"

#include "platform/ImageFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::DecodedImage image;
    if (!platform::DecodeImage(data, size, image)) {
        FUZZ_CHECK(image.rgba.empty());
        return 0;
    }
    FUZZ_CHECK(image.width > 0 && image.height > 0);
    FUZZ_CHECK(image.width <= platform::kMaxImageSide && image.height <= platform::kMaxImageSide);
    FUZZ_CHECK(image.channels >= 1 && image.channels <= 4);
    FUZZ_CHECK(image.rgba.size() == size_t(image.width) * size_t(image.height) * 4);
    if (int64_t{image.width} * image.height > 64 * 64) return 0;
    const std::string path = fuzz::ScratchFolder() + "/again.png";
    FUZZ_CHECK(platform::WritePNGFile(path, image.rgba.data(), image.width, image.height));
    platform::DecodedImage again;
    FUZZ_CHECK(platform::DecodeImageFile(path, again));
    FUZZ_CHECK(again.width == image.width && again.height == image.height);
    FUZZ_CHECK(again.rgba == image.rgba);
    return 0;
}
