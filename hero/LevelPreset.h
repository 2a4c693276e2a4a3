#pragma once
// The hero's starting values per level, applied after the save slot has been read: the
// tutorials and the first real level start afresh, the later levels go on with what was saved.
#include <cstdint>

class Player;
class Fun;
class Cursor;

namespace LevelPreset {

void Apply(int32_t levelId, Player* hero, Fun* fun, Cursor* cursor);

} // namespace LevelPreset
