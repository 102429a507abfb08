#pragma once

#include <QString>
#include <vector>

namespace lianxia::data {

// A parsed sort text: column names, each optionally followed by ASC or DESC, separated by ",".
// The empty text means the table's own order.
struct SortKey {
    QString column;
    bool descending = false;
    bool operator==(const SortKey&) const = default;
};

// Throws DataError for a malformed text (an empty key, an unknown direction word, extra words).
std::vector<SortKey> parseSortText(const QString& text);

} // namespace lianxia::data
