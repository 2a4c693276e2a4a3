#pragma once
// Token readers and writers of the emitter files (".Emitter", ".Circular", ".Rectangular").
// Every key, and every "," between two values, is one word that is read and ignored. A failed
// extraction leaves the stream failed and every later read then yields 0, so a truncated file
// gives zeros for its missing values.
#include <cstddef>
#include <cstdint>
#include <istream>
#include <ostream>

#include "objects/Transform.h"

namespace EmitterFile {

// Reads one word and drops it (a key or a comma).
void Skip(std::istream& in);
float ReadFloat(std::istream& in);
// "min, max": the comma is a word of its own.
void ReadPair(std::istream& in, float& a, float& b);
// 0 or 1; anything but a number other than 0 is false.
bool ReadFlag(std::istream& in);
// Decimal; a negative value reads as 0 and an oversized one as the largest 32-bit value.
uint32_t ReadUnsigned(std::istream& in);
// Hexadecimal, with or without a "0x" prefix.
uint32_t ReadHex(std::istream& in);
// Upper-case hexadecimal after "0x", without leading zeros.
void WriteHex(std::ostream& out, uint32_t v);

// One line of a file format: its label (one word) and the members of the emitter class E that
// it holds. A format is an array of them in file order; it drives both the reader and the
// writer, so a line is described once.
enum class FieldKind {
    Header,  // the label alone
    Blank,   // an empty line: written, nothing to read
    Floats,  // label a, b
    Size,    // label x, y of a Vec2
    Count,   // label n (decimal, unsigned)
    Flag,    // label 0 or 1
    Colours, // label 0xAARRGGBB, 0xAARRGGBB
};

template <class E> struct Field {
    FieldKind kind;
    const char* label;
    float E::*floats[2];
    Vec2 E::*size;
    uint32_t E::*words[2];
    bool E::*flag;
};

template <class E> constexpr Field<E> Header(const char* label) {
    return {FieldKind::Header, label, {}, nullptr, {}, nullptr};
}
template <class E> constexpr Field<E> Blank() {
    return {FieldKind::Blank, "", {}, nullptr, {}, nullptr};
}
template <class E> constexpr Field<E> Floats(const char* label, float E::*a, float E::*b) {
    return {FieldKind::Floats, label, {a, b}, nullptr, {}, nullptr};
}
template <class E> constexpr Field<E> Size(const char* label, Vec2 E::*v) {
    return {FieldKind::Size, label, {}, v, {}, nullptr};
}
template <class E> constexpr Field<E> Count(const char* label, uint32_t E::*n) {
    return {FieldKind::Count, label, {}, nullptr, {n, nullptr}, nullptr};
}
template <class E> constexpr Field<E> Flag(const char* label, bool E::*b) {
    return {FieldKind::Flag, label, {}, nullptr, {}, b};
}
template <class E> constexpr Field<E> Colours(const char* label, uint32_t E::*a, uint32_t E::*b) {
    return {FieldKind::Colours, label, {}, nullptr, {a, b}, nullptr};
}

// Reads the lines of the format into the emitter: every label is skipped, values are read in
// order.
template <class E, std::size_t N>
void ReadFields(std::istream& in, E& e, const Field<E> (&format)[N]) {
    for (const Field<E>& f : format) {
        if (f.kind == FieldKind::Blank) continue;
        Skip(in);
        switch (f.kind) {
        case FieldKind::Floats:
            ReadPair(in, e.*f.floats[0], e.*f.floats[1]);
            break;
        case FieldKind::Size:
            ReadPair(in, (e.*f.size).x, (e.*f.size).y);
            break;
        case FieldKind::Count:
            e.*f.words[0] = ReadUnsigned(in);
            break;
        case FieldKind::Flag:
            e.*f.flag = ReadFlag(in);
            break;
        case FieldKind::Colours:
            e.*f.words[0] = ReadHex(in);
            Skip(in);
            e.*f.words[1] = ReadHex(in);
            break;
        default:
            break;
        }
    }
}

// Writes the lines of the format, each ended by a newline; a value follows its label after one
// space, and the two values of a pair stand apart by ", ".
template <class E, std::size_t N>
void WriteFields(std::ostream& out, const E& e, const Field<E> (&format)[N]) {
    for (const Field<E>& f : format) {
        out << f.label;
        switch (f.kind) {
        case FieldKind::Floats:
            out << " " << e.*f.floats[0] << ", " << e.*f.floats[1];
            break;
        case FieldKind::Size:
            out << " " << (e.*f.size).x << ", " << (e.*f.size).y;
            break;
        case FieldKind::Count:
            out << " " << e.*f.words[0];
            break;
        case FieldKind::Flag:
            out << " " << (e.*f.flag ? 1 : 0);
            break;
        case FieldKind::Colours:
            out << " ";
            WriteHex(out, e.*f.words[0]);
            out << ", ";
            WriteHex(out, e.*f.words[1]);
            break;
        default:
            break;
        }
        out << "\n";
    }
}

} // namespace EmitterFile
