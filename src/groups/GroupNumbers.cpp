/*
 * Marks each in-range number in a 256-bit set and returns the first unmarked one. With {0, 1, 3,
 * 300} the result is 2, and duplicates do no harm.
 */
#include "groups/GroupNumbers.h"

#include <bitset>

namespace lianxia::groups {

std::optional<int> smallestFreeGroupNumber(const std::vector<int>& taken)
{
    std::bitset<kGroupNumberCount> used;
    for (int number : taken) {
        if (number >= 0 && number < kGroupNumberCount)
            used.set(static_cast<size_t>(number));
    }
    for (int number = 0; number < kGroupNumberCount; ++number) {
        if (!used.test(static_cast<size_t>(number)))
            return number;
    }
    return std::nullopt;
}

} // namespace lianxia::groups
