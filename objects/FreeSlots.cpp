#include "objects/FreeSlots.h"

namespace {

constexpr size_t kBits = 64;

int LowestBit(uint64_t word) {
    return __builtin_ctzll(word);
}

} // namespace

void FreeSlots::Reset(size_t n) {
    size_ = n;
    levels_.clear();
    // Every slot free: each level is all ones, up to the number of words below it.
    size_t count = n;
    do {
        const size_t words = (count + kBits - 1) / kBits;
        std::vector<uint64_t> level(words, ~uint64_t{0});
        if (count % kBits != 0) level.back() = (uint64_t{1} << (count % kBits)) - 1;
        levels_.push_back(std::move(level));
        count = words;
    } while (count > 1);
}

void FreeSlots::Set(size_t i) {
    for (auto& level : levels_) {
        uint64_t& word = level[i / kBits];
        const bool wasEmpty = word == 0;
        word |= uint64_t{1} << (i % kBits);
        if (!wasEmpty) return; // the levels above already know this word has a free slot
        i /= kBits;
    }
}

void FreeSlots::Clear(size_t i) {
    for (auto& level : levels_) {
        uint64_t& word = level[i / kBits];
        word &= ~(uint64_t{1} << (i % kBits));
        if (word != 0) return; // the word still has a free slot: the levels above stay
        i /= kBits;
    }
}

size_t FreeSlots::TakeLowest() {
    if (size_ == 0 || levels_.back()[0] == 0) return kNone;
    size_t i = 0;
    for (size_t level = levels_.size(); level-- > 0;)
        i = i * kBits + static_cast<size_t>(LowestBit(levels_[level][i]));
    Clear(i);
    return i;
}

void FreeSlots::Free(size_t i) {
    if (i < size_) Set(i);
}

void FreeSlots::Take(size_t i) {
    if (i < size_) Clear(i);
}

bool FreeSlots::IsFree(size_t i) const {
    return i < size_ && (levels_[0][i / kBits] >> (i % kBits) & 1u) != 0;
}
