// The table component: which rows the view shows (the filter) and in which order (the sort).

#include "data/DataError.h"
#include "data/Table.h"
#include "data/TableSupport.h"

#include <algorithm>
#include <cassert>
#include <numeric>

namespace lianxia::data {

using namespace detail;

// ---- filter and sort --------------------------------------------------------------------------

Table::CompiledFilter Table::compile(const Filter& filter) const
{
    // Column names are turned into indices once, so that matches() can test each row without
    // looking names up; an unknown column fails here, before any row is tested.
    CompiledFilter compiled;
    compiled.kind = filter.kind();
    switch (filter.kind()) {
    case Filter::Kind::None:
        break;
    case Filter::Kind::Equals:
        compiled.column = requireColumn(filter.column());
        compiled.number = filter.number();
        break;
    case Filter::Kind::Contains:
        compiled.column = requireColumn(filter.column());
        // The matcher is built once for the needle and used for every row.
        compiled.matcher.emplace(filter.text());
        break;
    case Filter::Kind::IsTrue:
        compiled.column = requireColumn(filter.column());
        break;
    case Filter::Kind::NotEquals:
        compiled.column = requireColumn(filter.column());
        compiled.text = filter.text();
        break;
    case Filter::Kind::All:
    case Filter::Kind::Any:
        for (const Filter& term : filter.terms())
            compiled.terms.push_back(compile(term));
        break;
    }
    return compiled;
}

bool Table::matches(const CompiledFilter& filter, int row) const
{
    // A NULL value satisfies no comparison, as in SQL.
    switch (filter.kind) {
    case Filter::Kind::None:
        return true;
    case Filter::Kind::Equals: {
        // numberOf() reads text as a trimmed integer: " 42" equals 42, while "4a" gives no number
        // and never matches.
        const auto n = numberOf(rowData(row)[filter.column]);
        return n && *n == filter.number;
    }
    case Filter::Kind::Contains: {
        const QVariant& v = rowData(row)[filter.column];
        if (isNull(v))
            return false;
        if (v.typeId() == QMetaType::QString)
            return filter.matcher->matches(*static_cast<const QString*>(v.constData()));
        // Cells that are not text are compared through their text form; integer 12 is searched as
        // "12".
        return filter.matcher->matches(v.toString());
    }
    case Filter::Kind::IsTrue: {
        const QVariant& v = rowData(row)[filter.column];
        // Text that is not a number converts to 0 and so is false.
        return !isNull(v) && v.toLongLong() != 0;
    }
    case Filter::Kind::NotEquals: {
        const QVariant& v = rowData(row)[filter.column];
        // The comparison is on text, and a NULL cell is excluded even though it differs from the
        // given text.
        return !isNull(v) && v.toString() != filter.text;
    }
    case Filter::Kind::All:
        // all_of on no terms is true and any_of on no terms is false, so an empty All shows every
        // row and an empty Any shows none.
        return std::all_of(filter.terms.begin(), filter.terms.end(), [&](const auto& t) { return matches(t, row); });
    case Filter::Kind::Any:
        return std::any_of(filter.terms.begin(), filter.terms.end(), [&](const auto& t) { return matches(t, row); });
    }
    return false;
}

std::vector<std::pair<int, bool>> Table::compileSort(const std::vector<SortKey>& keys) const
{
    std::vector<std::pair<int, bool>> compiled;
    for (const SortKey& key : keys)
        compiled.emplace_back(requireColumn(key.column), key.descending);
    return compiled;
}

void Table::rebuildView(const CompiledFilter& filter, const std::vector<std::pair<int, bool>>& sort)
{
    m_view.clear();
    const int rows = static_cast<int>(m_keys.size());
    for (int row = 0; row < rows; ++row) {
        // Key 0 marks a deleted slot.
        if (m_keys[static_cast<size_t>(row)] != 0 && matches(filter, row))
            m_view.push_back(row);
    }
    sortView(sort);
}

void Table::sortView(const std::vector<std::pair<int, bool>>& sort)
{
    if (sort.empty()) {
        // With no sort the view is in storage order: rows as read at open, then new rows in the
        // order they were posted.
        std::sort(m_view.begin(), m_view.end());
        return;
    }
    const size_t n = m_view.size();
    // Text keys are kept per row between sorts (a click on the title reverses the order without
    // computing them again); equal keys fall back to the table's order.
    struct KeyColumn {
        bool descending;
        const std::vector<std::optional<QCollatorSortKey>>* textKeys;
        std::vector<qint64> numbers;
        std::vector<bool> nulls;
    };
    std::vector<KeyColumn> keyColumns;
    for (const auto& [column, descending] : sort) {
        KeyColumn key { descending, nullptr, {}, {} };
        // Text columns compare by collation key; integer and boolean columns compare as numbers.
        if (m_columns[static_cast<size_t>(column)].type == ColumnType::Text) {
            auto& cache = m_sortKeys[static_cast<size_t>(column)];
            // Resizing to the storage size keeps the keys already made; only view rows without one
            // get a new key.
            cache.resize(m_keys.size());
            for (int row : m_view) {
                if (!cache[static_cast<size_t>(row)])
                    cache[static_cast<size_t>(row)].emplace(nameCollator().sortKey(rowData(row)[column].toString()));
            }
            key.textKeys = &cache;
        } else {
            // numbers and nulls are indexed by position in m_view, not by storage row as the text
            // cache is, which is why positions are sorted below rather than m_view itself.
            key.numbers.reserve(n);
            key.nulls.reserve(n);
            for (int row : m_view) {
                const auto number = numberOf(rowData(row)[column]);
                key.nulls.push_back(!number);
                key.numbers.push_back(number.value_or(0));
            }
        }
        keyColumns.push_back(std::move(key));
    }
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        for (const KeyColumn& key : keyColumns) {
            int cmp;
            if (key.textKeys) {
                const auto& keys = *key.textKeys;
                cmp = keys[static_cast<size_t>(m_view[static_cast<size_t>(a)])]->compare(
                    *keys[static_cast<size_t>(m_view[static_cast<size_t>(b)])]);
            } else {
                const bool nullA = key.nulls[static_cast<size_t>(a)];
                const bool nullB = key.nulls[static_cast<size_t>(b)];
                const qint64 x = key.numbers[static_cast<size_t>(a)];
                const qint64 y = key.numbers[static_cast<size_t>(b)];
                // A NULL sorts before any number when ascending and after when descending; two
                // NULLs compare equal.
                cmp = nullA != nullB ? (nullA ? -1 : 1) : (x < y ? -1 : (x > y ? 1 : 0));
            }
            if (cmp != 0)
                return key.descending ? cmp > 0 : cmp < 0;
        }
        // On a full tie the lower storage row goes first, which makes the order total, so
        // std::sort, which is not stable, gives the same result each time.
        return m_view[static_cast<size_t>(a)] < m_view[static_cast<size_t>(b)];
    });
    std::vector<int> sorted;
    sorted.reserve(n);
    for (int i : order)
        sorted.push_back(m_view[static_cast<size_t>(i)]);
    m_view = std::move(sorted);
}

void Table::setFilter(const Filter& filter)
{
    if (filter == m_filter)
        return;
    if (!isOpen()) {
        m_filter = filter;
        return;
    }
    // The result is discarded; only the check matters.
    compile(filter); // an unknown column raises here, before anything changes
    checkBrowseMode();
    m_filter = filter;
    // checkBrowseMode() may post, and the after-post handler may close the table.
    if (!isOpen())
        return;
    rebuildView(compile(filter), compileSort(parseSortText(m_sortText)));
    // A new filter always moves the cursor to the first row of the view.
    setCursor(0);
    assertInvariants();
    notify(TableEvent::DataSetChanged);
}

void Table::setSortText(const QString& text)
{
    const auto keys = parseSortText(text);
    if (!isOpen()) {
        m_sortText = text;
        return;
    }
    // The sort's columns are checked before any pending row is posted or the sort text changes.
    compileSort(keys);
    checkBrowseMode();
    m_sortText = text;
    if (!isOpen())
        return;
    // The current row's storage index is kept so the cursor stays on the same record: storage row
    // 7 at index 2 is found again wherever the sort puts it.
    const int current = m_view.empty() ? -1 : m_view[static_cast<size_t>(m_pos)];
    sortView(compileSort(keys));
    const auto found = std::find(m_view.begin(), m_view.end(), current);
    // Sorting keeps the same rows, so the current row is missing only when the view is empty, and
    // then index 0 is used.
    setCursor(found == m_view.end() ? 0 : static_cast<int>(found - m_view.begin()));
    if (!m_view.empty())
        m_eof = m_bof = false;
    assertInvariants();
    notify(TableEvent::DataSetChanged);
}

QString Table::indexFieldNames() const
{
    // While open, the value is rebuilt from the sort text, for example "name,age" becomes
    // "name;age"; the member keeps the last value so that it can still be read after a close.
    if (isOpen())
        m_indexFieldNames = QString(m_sortText).replace(QLatin1Char(','), QLatin1Char(';'));
    return m_indexFieldNames;
}

void Table::setIndexFieldNames(const QString& names)
{
    if (names == indexFieldNames())
        return;
    if (isOpen())
        setSortText(QString(names).replace(QLatin1Char(';'), QLatin1Char(',')));
    m_indexFieldNames = names;
}

} // namespace lianxia::data
