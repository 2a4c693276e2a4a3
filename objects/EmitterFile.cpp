/*
 * Turns the words of an emitter file into values, falling back to 0 when one cannot be read, and
 * writes colours in a form that ReadHex accepts.
 */
#include "objects/EmitterFile.h"

#include <istream>
#include <ostream>
#include <string>

namespace EmitterFile {

void Skip(std::istream& in) {
    std::string word;
    in >> word;
}

float ReadFloat(std::istream& in) {
    float v = 0.0f;
    if (!(in >> v)) return 0.0f;
    return v;
}

void ReadPair(std::istream& in, float& a, float& b) {
    a = ReadFloat(in);
    // In "1, 2" the first number stops at the comma and this takes the comma alone; in "1,2" it
    // would swallow the 2 as well.
    Skip(in);
    b = ReadFloat(in);
}

bool ReadFlag(std::istream& in) {
    int v = 0;
    if (!(in >> v)) return false;
    return v != 0;
}

uint32_t ReadUnsigned(std::istream& in) {
    // Read wide and signed so that a negative or oversized value does not wrap.
    long long v = 0;
    if (!(in >> v)) return 0;
    if (v < 0) return 0;
    if (v > 0xFFFFFFFFLL) return 0xFFFFFFFFu;
    return static_cast<uint32_t>(v);
}

uint32_t ReadHex(std::istream& in) {
    uint32_t v = 0;
    const std::ios_base::fmtflags flags = in.flags();
    in >> std::hex >> v;
    // The hex setting is sticky and would make later decimal counts parse as hexadecimal.
    in.flags(flags);
    return in ? v : 0u;
}

void WriteHex(std::ostream& out, uint32_t v) {
    const std::ios_base::fmtflags flags = out.flags();
    out << "0x" << std::uppercase << std::hex << v;
    out.flags(flags);
}

} // namespace EmitterFile
