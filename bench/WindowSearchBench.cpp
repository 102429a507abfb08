// What a user waits for in the main window: a search, a combined search, a post in the combined
// view with its recompute, and a click on the grid's title, each until the window has drawn it.

#include "SiteFiles.h"
#include "data/Connection.h"
#include "sites/Unit_sites.h"

#include <QCoreApplication>
#include <QTest>
#include <benchmark/benchmark.h>
#include <memory>

namespace lianxia::bench {
namespace {

// The main window on a generated file, shown, with the given group chosen (0 is "全部") and
// the search field set.
std::unique_ptr<sites::TForm_sites> openWindow(int sites, int group, const QString& field)
{
    auto window = std::make_unique<sites::TForm_sites>(sites::DataFileLocation { siteFile(sites).path(), benchKey() });
    window->FormCreate();
    window->show();
    (void)QTest::qWaitForWindowExposed(window.get());
    window->ADOTable_chshh.edit();
    window->ADOTable_chshh.setValue(QStringLiteral("分组"), group);
    window->ADOTable_chshh.setValue(QStringLiteral("搜索字段"), field);
    window->DBLookupComboBox_fzClick();
    QCoreApplication::processEvents();
    return window;
}

void setSearchText(sites::TForm_sites& window, const QString& text)
{
    window.ADOTable_chshh.edit();
    window.ADOTable_chshh.setValue(QStringLiteral("搜索内容"), text);
}

// Runs the search from the search edit, alternating the texts, until the grid has drawn it.
void searchRepeatedly(benchmark::State& state, int group, const QString& field)
{
    auto window = openWindow(static_cast<int>(state.range(0)), group, field);
    std::size_t i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        setSearchText(*window, kNeedles[i++ % kNeedles.size()]);
        state.ResumeTiming();
        window->DBEdit_ssnrClick();
        QCoreApplication::processEvents();
    }
    state.counters["rows"] = window->ADOTable_sites.recordCount();
}

// A search of the notes over all sites.
void BM_SearchPlain(benchmark::State& state)
{
    searchRepeatedly(state, 0, QStringLiteral("内容"));
}

// The combined search within one group: marks by SQL, then the marked view.
void BM_SearchCombined(benchmark::State& state)
{
    searchRepeatedly(state, 7, QStringLiteral("综合"));
}

void BM_PostInCombinedView(benchmark::State& state)
{
    auto window = openWindow(static_cast<int>(state.range(0)), 7, QStringLiteral("综合"));
    setSearchText(*window, kNeedles[0]);
    window->DBEdit_ssnrClick();
    int n = 0;
    for (auto _ : state) {
        window->ADOTable_sites.edit();
        window->ADOTable_sites.setValue(QStringLiteral("内容"), kNeedles[0] + QString::number(n++));
        window->ADOTable_sites.post();
        QCoreApplication::processEvents();
    }
    state.counters["rows"] = window->ADOTable_sites.recordCount();
}

void BM_TitleClick(benchmark::State& state)
{
    auto window = openWindow(static_cast<int>(state.range(0)), 0, QStringLiteral("网站"));
    for (auto _ : state) {
        window->DBGrid_bgTitleClick(0);
        QCoreApplication::processEvents();
    }
}

} // namespace

BENCHMARK(BM_SearchPlain)->Apply(siteCounts)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SearchCombined)->Apply(siteCounts)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PostInCombinedView)->Apply(siteCounts)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TitleClick)->Apply(siteCounts)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace lianxia::bench
