/*
 * Checks smallestFreeGroupNumber, which returns the lowest number from 0 to 255 that is not in the
 * list. Duplicates and values outside that range are ignored, and when all 256 are taken the
 * result is nullopt.
 */
#include "groups/GroupNumbers.h"

#include <gtest/gtest.h>
#include <numeric>

using lianxia::groups::smallestFreeGroupNumber;

TEST(GroupNumbers, SmallestFreeNumberSkipsTakenOnesAndIgnoresNumbersOutOfRange)
{
    const struct {
        std::vector<int> taken;
        int expected;
    } cases[] = {
        { {}, 0 },
        { { 0, 1, 3 }, 2 },
        { { 3, 1, 0, 2 }, 4 },
        { { 0, 0, 1, 1 }, 2 },
        { { -1, 256, 1000, 1 }, 0 },
        { { 1, 2, 255 }, 0 },
    };
    // For example, { -1, 256, 1000, 1 } gives 0: only 1 is in range, so 0 is still free.
    for (const auto& c : cases)
        EXPECT_EQ(smallestFreeGroupNumber(c.taken), c.expected) << ::testing::PrintToString(c.taken);
}

TEST(GroupNumbers, NoneIsFreeWhenAll256AreTaken)
{
    std::vector<int> taken(256);
    std::iota(taken.begin(), taken.end(), 0);
    EXPECT_EQ(smallestFreeGroupNumber(taken), std::nullopt);

    // Dropping 255 and adding the out-of-range 256 frees exactly 255.
    taken.erase(taken.begin() + 255);
    taken.push_back(256);
    EXPECT_EQ(smallestFreeGroupNumber(taken), 255);
}
