// The table component on the sites table: open, filters, sort and one post.

#include "SiteFiles.h"
#include "data/Connection.h"
#include "data/Filter.h"
#include "data/Table.h"

#include <chrono>

namespace lianxia::bench {
namespace {

using data::Filter;
using data::Table;

const QString kSites = QStringLiteral("链匣");
constexpr double kMB = 1024.0 * 1024.0;

// Times opening the whole sites table, leaving the close out. It then measures once the heap an
// open table adds and sets that against the raw UTF-8 text it holds. For example, 30 MB held for
// 20 MB of text gives a ratio of 1.5.
void BM_OpenSites(benchmark::State& state)
{
    data::Connection& connection = siteFile(static_cast<int>(state.range(0)));
    Table table(connection, kSites);
    for (auto _ : state) {
        table.open();
        state.PauseTiming();
        table.close();
        state.ResumeTiming();
    }
    // Once more outside the timing, for the memory: SQLite's page cache is full by now, so the
    // growth is the table's own.
    const std::size_t before = heapInUse();
    table.open();
    const double tableMB = static_cast<double>(heapInUse() - before) / kMB;
    table.close();
    const double rawMB = static_cast<double>(rawTextBytes(connection)) / kMB;
    state.counters["table_MB"] = tableMB;
    state.counters["raw_text_MB"] = rawMB;
    state.counters["ratio"] = tableMB / rawMB;
}

// Refilters on "分组" each iteration, switching between groups 1 and 2 (3 - 1 = 2, 3 - 2 = 1) so
// that the filter always changes.
void BM_FilterGroup(benchmark::State& state)
{
    Table table(siteFile(static_cast<int>(state.range(0))), kSites);
    table.open();
    int group = 1;
    for (auto _ : state) {
        table.setFilter(Filter::equals(QStringLiteral("分组"), group));
        group = 3 - group;
    }
    state.counters["rows"] = table.recordCount();
}

// Alternates the two needles on "内容", so each call sets a different contains filter from the one
// before.
void BM_FilterContains(benchmark::State& state)
{
    Table table(siteFile(static_cast<int>(state.range(0))), kSites);
    table.open();
    const QString column = QStringLiteral("内容");
    std::size_t i = 0;
    for (auto _ : state)
        table.setFilter(Filter::contains(column, kNeedles[i++ % kNeedles.size()]));
    state.counters["rows"] = table.recordCount();
}

// Flips between ascending and descending order on "网站", so each call asks for a different order.
void BM_SortByName(benchmark::State& state)
{
    Table table(siteFile(static_cast<int>(state.range(0))), kSites);
    table.open();
    bool ascending = true;
    for (auto _ : state) {
        table.setSortText(ascending ? QStringLiteral("网站 ASC") : QStringLiteral("网站 DESC"));
        ascending = !ascending;
    }
}

// Edits and posts "内容" of the row the freshly opened table stands on, once per iteration.
void BM_PostOne(benchmark::State& state)
{
    Table table(siteFile(static_cast<int>(state.range(0))), kSites);
    table.open();
    const QString column = QStringLiteral("内容");
    // Alternates between two notes, and ends on the original when the count is even.
    const QString notes[2] = { table.asString(column) + QStringLiteral("（已改）"), table.asString(column) };
    std::size_t i = 0;
    for (auto _ : state) {
        table.edit();
        table.setValue(column, notes[i++ % 2]);
        table.post();
    }
}

} // namespace

BENCHMARK(BM_OpenSites)->Apply(siteCounts);
BENCHMARK(BM_FilterGroup)->Apply(siteCounts);
BENCHMARK(BM_FilterContains)->Apply(siteCounts);
BENCHMARK(BM_SortByName)->Apply(siteCounts);
BENCHMARK(BM_PostOne)->Apply(siteCounts);

} // namespace lianxia::bench
