// Animation data files: the frame count and the records of name and duration.
#include "FuzzSupport.h"

#include "resources/AnimationFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::WriteScratchFile("frames.txt", data, size);
    AnimationFileData out;
    FUZZ_CHECK(ReadAnimationFile(path, out));
    // Never more records than the file announces, nor than it can hold (two lines each).
    FUZZ_CHECK(out.frameCount >= 0);
    FUZZ_CHECK(out.frames.size() <= static_cast<size_t>(out.frameCount));
    FUZZ_CHECK(out.frames.size() <= size / 2 + 1);
    for (const AnimationFileFrame& f : out.frames) {
        FUZZ_CHECK(f.file.size() <= kMaxFrameNameLength);
        FUZZ_CHECK(f.file.find('\n') == std::string::npos);
        FUZZ_CHECK(fuzz::Finite(f.duration));
    }
    return 0;
}
