#pragma once
// The free slots of a fixed pool, as a tree of 64-bit masks: a set bit in the bottom level is
// a free slot, a set bit in a level above says that the word below it has a free slot. Taking
// the lowest free slot, freeing and taking a given slot all cost one step per level (three
// levels cover 262,144 slots), so spawning a whole pool costs time in proportion to the pool.
#include <cstddef>
#include <cstdint>
#include <vector>

class FreeSlots {
  public:
    static constexpr size_t kNone = static_cast<size_t>(-1);

    // n slots, all free. Allocates; everything else does not.
    void Reset(size_t n);
    size_t Size() const { return size_; }
    // Takes the free slot with the lowest index; kNone when every slot is taken.
    size_t TakeLowest();
    // Marks a slot free or taken; indices outside the pool are ignored.
    void Free(size_t i);
    void Take(size_t i);
    bool IsFree(size_t i) const;

  private:
    void Set(size_t i);
    void Clear(size_t i);

    size_t size_ = 0;
    // levels_[0] holds one bit per slot, each level above one bit per word of the level below.
    std::vector<std::vector<uint64_t>> levels_;
};
