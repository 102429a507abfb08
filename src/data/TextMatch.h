#pragma once

#include <QString>
#include <QStringMatcher>

namespace lianxia::data {

// The one "contains" test of the program, shared by the view filters and by the SQL marking of
// the combined search, so both always agree. The needle is a literal: quotes, "%", "_" and
// backslashes are plain characters. Letter case is ignored.
//
// A needle without cased characters (Chinese, digits, punctuation) cannot match differently
// when case is ignored, so it is searched for exactly, which is several times faster; only a
// needle with letters pays for the case-insensitive search. Nothing is folded in advance, so a
// search costs no memory.
class TextMatcher {
public:
    explicit TextMatcher(const QString& needle)
        : m_matcher(needle, hasCase(needle) ? Qt::CaseInsensitive : Qt::CaseSensitive)
    {
    }

    // The matcher's tables are made once for the needle, not again for every row.
    bool matches(const QString& haystack) const { return m_matcher.indexIn(haystack) >= 0; }

private:
    static bool hasCase(const QString& text)
    {
        for (const char32_t c : text.toUcs4()) {
            if (QChar::toCaseFolded(c) != c || QChar::toUpper(c) != c)
                return true;
        }
        return false;
    }

    QStringMatcher m_matcher;
};

inline bool containsText(const QString& haystack, const QString& needle)
{
    return TextMatcher(needle).matches(haystack);
}

} // namespace lianxia::data
