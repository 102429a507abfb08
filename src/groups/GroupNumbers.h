#pragma once

#include <optional>
#include <vector>

namespace lianxia::groups {

// A site belongs to a group by the group's number, so the numbers are the groups' identity:
// there are 256 of them, 0 to 255, "全部" included.
inline constexpr int kGroupNumberCount = 256;

// The smallest number from 0 to 255 that none of the given numbers takes; numbers outside that
// range take none. Empty when all 256 are taken.
std::optional<int> smallestFreeGroupNumber(const std::vector<int>& taken);

} // namespace lianxia::groups
