// The number and line readers shared by the level files and the animation data files, driven
// by the input: the first byte of each step picks a reader, the rest of the input is the text.
#include "FuzzSupport.h"

#include "app/TextReaders.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const uint8_t plan = data[0];
    FILE* stream = size > 1 ? fmemopen(const_cast<uint8_t*>(data + 1), size - 1, "r")
                            : fmemopen(nullptr, 1, "w+"); // an empty stream
    if (!stream) return 0;
    for (int step = 0; step < 64 && !std::feof(stream); ++step) {
        const long before = std::ftell(stream);
        switch ((plan >> (step % 4 * 2)) & 3) {
        case 0: {
            int32_t v = 7;
            ReadInt(stream, v);
            (void)v;
            break;
        }
        case 1: {
            float v = 0.5f;
            ReadFloat(stream, v);
            // At most 15 characters of digits, points and signs are kept: always finite.
            FUZZ_CHECK(fuzz::Finite(v));
            break;
        }
        default: {
            char buffer[32];
            std::memset(buffer, 'x', sizeof buffer);
            const int32_t result = SkipLine(stream, buffer, 16);
            FUZZ_CHECK(result == 1 || result == -1);
            // Terminated inside the size it was given, and never past it.
            FUZZ_CHECK(std::memchr(buffer, '\0', 16) != nullptr);
            FUZZ_CHECK(buffer[16] == 'x');
            if (result == -1) FUZZ_CHECK(buffer[15] == '\0'); // the buffer was filled
            break;
        }
        }
        FUZZ_CHECK(std::ftell(stream) >= before);
    }
    std::fclose(stream);
    return 0;
}
