// The combined search within a group: the marking by SQL and the reopen, and for scale the same
// contains test as SQLite's own LIKE.

#include "SiteFiles.h"
#include "data/Connection.h"
#include "data/Filter.h"
#include "data/Query.h"
#include "data/Sqlite.h"
#include "data/Table.h"
#include "data/Transaction.h"

namespace lianxia::bench {
namespace {

// Times one combined search as the program runs it. The marks on "筛选" are cleared and set anew
// inside one transaction, then the table filtered on "筛选" is closed and opened so that it reads
// the new marks. Group 7 stays fixed and the needle alternates, so each iteration marks different
// rows from the one before.
void BM_MarkAndReopen(benchmark::State& state)
{
    data::Connection& connection = siteFile(static_cast<int>(state.range(0)));
    data::Table table(connection, QStringLiteral("链匣"));
    table.setFilter(data::Filter::isTrue(QStringLiteral("筛选")));
    table.open();
    data::Query query;
    query.setConnection(&connection);
    // Touches only the rows still marked, so the write undoes just the previous search's marks.
    const QString clear = QStringLiteral(R"(UPDATE "链匣" SET "筛选"=0 WHERE "筛选")");
    const QString mark
        = QStringLiteral(R"(UPDATE "链匣" SET "筛选"=1 WHERE "分组"=?1 AND)"
                         R"( (lx_contains("网站",?2) OR lx_contains("网址",?2) OR lx_contains("内容",?2)))");
    std::size_t i = 0;
    for (auto _ : state) {
        // As the program does: both statements in one write.
        data::Transaction marking(connection);
        query.setSql(clear);
        query.execute();
        query.setSql(mark);
        query.execute({ 7, kNeedles[i++ % kNeedles.size()] });
        marking.commit();
        // The reopen is what lets the filtered table see the marks just committed, and it is
        // counted in the timing.
        table.close();
        table.open();
    }
    // The rows the filtered table held after the last iteration's reopen.
    state.counters["rows"] = table.recordCount();
}

// For scale: SQLite's LIKE over "内容" alone, counting matches with one prepared statement reused by
// every iteration.
void BM_SqlLikeScan(benchmark::State& state)
{
    sqlite3* db = siteFile(static_cast<int>(state.range(0))).handle();
    sqlite3_stmt* count = nullptr;
    sqlite3_prepare_v2(db, R"(SELECT count(*) FROM "链匣" WHERE "内容" LIKE ?1)", -1, &count, nullptr);
    std::size_t i = 0;
    qint64 rows = 0;
    for (auto _ : state) {
        const QByteArray pattern = (QLatin1Char('%') + kNeedles[i++ % kNeedles.size()] + QLatin1Char('%')).toUtf8();
        // SQLITE_TRANSIENT makes SQLite take its own copy, because pattern is destroyed at the end
        // of each iteration.
        sqlite3_bind_text(count, 1, pattern.constData(), static_cast<int>(pattern.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(count) == SQLITE_ROW)
            rows = sqlite3_column_int64(count, 0);
        // The reset lets the same statement run again with the next binding. Rows keeps only the
        // last iteration's count.
        sqlite3_reset(count);
    }
    sqlite3_finalize(count);
    state.counters["rows"] = static_cast<double>(rows);
}

} // namespace

BENCHMARK(BM_MarkAndReopen)->Apply(siteCounts);
BENCHMARK(BM_SqlLikeScan)->Apply(siteCounts);

} // namespace lianxia::bench
