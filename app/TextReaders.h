#pragma once
// Number and line readers for the game's plain-text data files (level graphs, light lists,
// animation data). A CR LF line end reads as a single LF, as a text-mode stream does.
#include <cstdint>
#include <cstdio>

// Reads decimal digits (at most 11 are kept; more are consumed and dropped). The first other
// character ends the number and is consumed. With no digit before it (or at the end of the
// stream) target keeps its value. Values beyond the int32 range are clamped.
void ReadInt(FILE* stream, int32_t& target);
// The same with the characters 0-9, '.' and '-' (at most 15 kept).
void ReadFloat(FILE* stream, float& target);
// Reads up to and including the next newline (not stored) or the end of the stream into
// buffer and terminates it. Returns 1, or -1 when size - 1 characters filled the buffer
// before either was met (the rest of the line is then still unread).
int32_t SkipLine(FILE* stream, char* buffer, int32_t size);
