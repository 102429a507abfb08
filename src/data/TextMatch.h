#pragma once

#include <QString>

namespace lianxia::data {

// The one "contains" test of the program, shared by the view filters and by the SQL marking of
// the combined search, so both always agree. The needle is a literal: quotes, "%", "_" and
// backslashes are plain characters. Letter case is ignored by comparing case-folded copies.
inline QString foldForMatch(const QString& text) { return text.toCaseFolded(); }

inline bool containsFolded(const QString& foldedHaystack, const QString& foldedNeedle)
{
    return foldedHaystack.contains(foldedNeedle, Qt::CaseSensitive);
}

inline bool containsText(const QString& haystack, const QString& needle)
{
    return containsFolded(foldForMatch(haystack), foldForMatch(needle));
}

} // namespace lianxia::data
