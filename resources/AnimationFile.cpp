#include "resources/AnimationFile.h"

#include "app/TextReaders.h"

#include <cstdio>
#include <cstring>

namespace {

// Reads one line into out (without its line end; CR LF counts as LF), keeping at most
// kMaxFrameNameLength characters. Returns false when the line was longer.
bool ReadNameLine(FILE* file, std::string& out) {
    char buffer[256];
    out.clear();
    std::size_t total = 0;
    for (;;) {
        int32_t result = SkipLine(file, buffer, sizeof(buffer));
        std::size_t length = std::strlen(buffer);
        total += length;
        if (out.size() < kMaxFrameNameLength) out.append(buffer, length);
        if (result == 1) break;
    }
    if (out.size() > kMaxFrameNameLength) out.resize(kMaxFrameNameLength);
    return total <= kMaxFrameNameLength;
}

bool AtEnd(FILE* file) {
    int c = std::fgetc(file);
    if (c == EOF) return true;
    std::ungetc(c, file);
    return false;
}

} // namespace

bool ReadAnimationFile(const std::string& path, AnimationFileData& out) {
    out = AnimationFileData();
    FILE* file = std::fopen(path.c_str(), "r");
    if (!file) return false;
    ReadInt(file, out.frameCount);
    for (int32_t i = 0; i < out.frameCount && !AtEnd(file); ++i) {
        AnimationFileFrame frame;
        frame.nameTooLong = !ReadNameLine(file, frame.file);
        ReadFloat(file, frame.duration);
        out.frames.push_back(std::move(frame));
    }
    std::fclose(file);
    return true;
}
