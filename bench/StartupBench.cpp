// From nothing to the main window on screen: the connection, the five tables and every control.

#include "SiteFiles.h"
#include "data/Connection.h"
#include "sites/Unit_sites.h"

#include <QTest>
#include <benchmark/benchmark.h>
#include <memory>

namespace lianxia::bench {
namespace {

void BM_StartupToShown(benchmark::State& state)
{
    const QString path = siteFile(static_cast<int>(state.range(0))).path();
    for (auto _ : state) {
        auto window = std::make_unique<sites::TForm_sites>(sites::DataFileLocation { path, benchKey() });
        window->FormCreate();
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            state.SkipWithError("the main window was never shown");
        state.PauseTiming(); // closing is not part of starting
        window.reset();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_StartupToShown)->Apply(siteCounts)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace lianxia::bench
