#pragma once
// Token readers and writers of the emitter files (".Emitter", ".Circular", ".Rectangular").
// Every key, and every "," between two values, is one word that is read and ignored. A failed
// extraction leaves the stream failed and every later read then yields 0, so a truncated file
// gives zeros for its missing values.
#include <cstdint>
#include <iosfwd>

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

} // namespace EmitterFile
