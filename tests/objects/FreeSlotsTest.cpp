// The free-slot tree of a particle pool must always hand out the lowest free slot, across the
// word and level boundaries of its masks.
#include "objects/FreeSlots.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace {

TEST(FreeSlots, HandsOutTheLowestFreeSlotAtEverySize) {
    for (size_t n : {0u, 1u, 63u, 64u, 65u, 4095u, 4096u, 4097u, 65536u}) {
        SCOPED_TRACE(n);
        FreeSlots slots;
        slots.Reset(n);
        for (size_t i = 0; i < n; ++i)
            ASSERT_EQ(slots.TakeLowest(), i);
        EXPECT_EQ(slots.TakeLowest(), FreeSlots::kNone);
        if (n == 0) continue;

        // Free a scattered set and take them back: always the smallest first.
        std::srand(static_cast<unsigned>(n));
        std::set<size_t> freed;
        for (int k = 0; k < 200; ++k)
            freed.insert(static_cast<size_t>(std::rand()) % n);
        freed.insert(n - 1);
        for (size_t i : freed)
            slots.Free(i);
        slots.Free(n); // outside the pool: ignored
        for (size_t i : freed) {
            EXPECT_TRUE(slots.IsFree(i));
            ASSERT_EQ(slots.TakeLowest(), i);
        }
        EXPECT_EQ(slots.TakeLowest(), FreeSlots::kNone);

        // A slot taken by index is skipped.
        slots.Free(0);
        if (n > 1) slots.Free(n - 1);
        slots.Take(0);
        EXPECT_EQ(slots.TakeLowest(), n > 1 ? n - 1 : FreeSlots::kNone);
    }
}

} // namespace
