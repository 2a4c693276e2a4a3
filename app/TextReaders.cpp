#include "app/TextReaders.h"

#include <cerrno>
#include <cstdlib>
#include <limits>

namespace {

// One character as a text-mode stream delivers it: CR LF comes back as a single LF.
int GetTextChar(FILE* stream) {
    int c = std::fgetc(stream);
    if (c == '\r') {
        int next = std::fgetc(stream);
        if (next == '\n') return '\n';
        if (next != EOF) std::ungetc(next, stream);
    }
    return c;
}

// Collects characters accepted by isPart into buffer (at most maxKept of them; any further
// ones are consumed and dropped) and consumes the first character that is not accepted.
// Returns the number of characters kept.
template <class Accept> int ReadToken(FILE* stream, char* buffer, int maxKept, Accept isPart) {
    int kept = 0;
    for (;;) {
        int c = GetTextChar(stream);
        if (c == EOF || !isPart(c)) break;
        if (kept < maxKept) buffer[kept++] = static_cast<char>(c);
    }
    buffer[kept] = '\0';
    return kept;
}

} // namespace

void ReadInt(FILE* stream, int32_t& target) {
    if (!stream) return;
    char digits[12];
    if (ReadToken(stream, digits, 11, [](int c) { return c >= '0' && c <= '9'; }) == 0) return;
    long long value = std::strtoll(digits, nullptr, 10);
    if (value > std::numeric_limits<int32_t>::max()) value = std::numeric_limits<int32_t>::max();
    target = static_cast<int32_t>(value);
}

void ReadFloat(FILE* stream, float& target) {
    if (!stream) return;
    char text[16];
    auto isPart = [](int c) { return (c >= '0' && c <= '9') || c == '.' || c == '-'; };
    if (ReadToken(stream, text, 15, isPart) == 0) return;
    // Text such as "-" or "1.2.3" reads as far as it makes a number (0 when it makes none).
    double value = std::strtod(text, nullptr);
    if (value > std::numeric_limits<float>::max()) value = std::numeric_limits<float>::max();
    if (value < -std::numeric_limits<float>::max()) value = -std::numeric_limits<float>::max();
    target = static_cast<float>(value);
}

int32_t SkipLine(FILE* stream, char* buffer, int32_t size) {
    if (!stream || !buffer || size < 1) return -1;
    int32_t stored = 0;
    for (;;) {
        if (stored == size - 1) {
            // The buffer is full: the line still ends cleanly if its end comes next.
            int c = GetTextChar(stream);
            buffer[stored] = '\0';
            if (c == '\n' || c == EOF) return 1;
            // A lone CR has already had its successor pushed back; only one push-back is
            // portable, so the CR itself is dropped.
            if (c != '\r') std::ungetc(c, stream);
            return -1;
        }
        int c = GetTextChar(stream);
        if (c == '\n' || c == EOF) break;
        buffer[stored++] = static_cast<char>(c);
    }
    buffer[stored] = '\0';
    return 1;
}
