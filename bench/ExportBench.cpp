// The two commands that write many files at once: compacting the data file, and exporting a view
// of the main window as Internet shortcuts.

#include "SiteFiles.h"
#include "data/Compaction.h"
#include "data/Connection.h"
#include "data/DataError.h"
#include "platform/FavoritesFolder.h"
#include "platform/ui/MessageBoxes.h"
#include "sites/Unit_sites.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>
#include <memory>
#include <stdexcept>

namespace lianxia::bench {
namespace {

constexpr int kExportedSites = 10000;

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    if (!dir.isValid())
        throw std::runtime_error("no temporary folder for the benchmark's files");
    return dir;
}

// A copy of a generated data file of the given size that a benchmark may change.
QString ownCopy(int sites, const QString& name)
{
    const QString path = folder().filePath(QStringLiteral("%1-%2.dat").arg(name).arg(sites));
    if (!QFile::exists(path) && !QFile::copy(siteFile(sites).path(), path))
        throw std::runtime_error("the data file could not be copied");
    return path;
}

void BM_Compact(benchmark::State& state)
{
    const int sites = static_cast<int>(state.range(0));
    const QString path = ownCopy(sites, QStringLiteral("compact"));
    const QString temporary = path.chopped(3) + QStringLiteral("da_");
    for (auto _ : state) {
        try {
            data::Compaction(path, temporary, benchKey()).run();
        } catch (const data::DataError& error) {
            state.SkipWithError(error.what());
            break;
        }
    }
    state.counters["bytes"] = static_cast<double>(QFile(path).size());
}

// The main window on a file of the given size, showing a view of its first 10,000 sites as a
// combined search does, with its Favorites folder in a temporary home.
std::unique_ptr<sites::TForm_sites> exportWindow(int sites, const QString& home)
{
    const QString path = ownCopy(sites, QStringLiteral("export"));
    {
        data::Connection connection;
        connection.open(path, benchKey());
        connection.execute(QStringLiteral(R"(UPDATE "链匣" SET "筛选" = ("id" <= ?1))"), { kExportedSites });
    }
    platform::FavoritesFolder::setHomeLookup([home] { return home; });
    auto window = std::make_unique<sites::TForm_sites>(sites::DataFileLocation { path, benchKey() });
    window->FormCreate();
    window->show();
    (void)QTest::qWaitForWindowExposed(window.get());
    window->ADOTable_sites.setFilter(data::Filter::isTrue(QStringLiteral("筛选")));
    return window;
}

// Argument 1: 0 writes every shortcut anew, 1 exports again over the shortcuts of a previous
// export, which already hold the same addresses.
void BM_ExportFavorites(benchmark::State& state)
{
    const bool again = state.range(1) != 0;
    QTemporaryDir home(folder().filePath(QStringLiteral("home-XXXXXX")));
    auto window = exportWindow(static_cast<int>(state.range(0)), home.path());
    QString failure;
    platform::ui::MessageBoxes::setAnswerer([&](const platform::ui::MessageBoxes::Shown& box) {
        failure = box.text;
        return platform::ui::MessageBoxes::Answer::Ok;
    });
    const QString favorites = home.filePath(QStringLiteral("Favorites"));
    if (again)
        window->shoucangjia->trigger();
    const QString groupFolder = favorites + QStringLiteral("/全部");
    qsizetype files = 0;
    for (auto _ : state) {
        window->shoucangjia->trigger();
        if (!failure.isEmpty()) {
            state.SkipWithError(failure.toUtf8().constData());
            break;
        }
        state.PauseTiming();
        files = QDir(groupFolder).entryList(QDir::Files).size();
        if (!again)
            QDir(favorites).removeRecursively();
        state.ResumeTiming();
    }
    state.counters["sites"] = window->ADOTable_sites.recordCount();
    state.counters["files"] = static_cast<double>(files);
    platform::ui::MessageBoxes::setAnswerer({});
    platform::FavoritesFolder::setHomeLookup({});
}

} // namespace

BENCHMARK(BM_Compact)->Apply(siteCounts);
BENCHMARK(BM_ExportFavorites)
    ->ArgNames({ "sites", "again" })
    ->Args({ 100000, 0 })
    ->Args({ 100000, 1 })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace lianxia::bench
