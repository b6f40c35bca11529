// How long reading every design-data table of the sample pack takes; the client does it at start-up and again
// after a download, on the main thread, so it must stay well under 20 ms.
#include "ZData/tables/ZStaticTableManager.h"
#include "engine/core/Log.h"
#include "engine/file/Files.h"

#include <benchmark/benchmark.h>

namespace {

void readAllSampleTables(benchmark::State& state)
{
    engine::files::setPackagePath(CONTENT_DIR);
    int missing = 0;
    engine::setLogSink([&](engine::LogKind kind, std::string_view) { missing += kind != engine::LogKind::Info; });
    ZStaticTableManager& store = *ZStaticTableManager::instance();
    for (auto _ : state)
        store.readAllTableAllRecord();

    int rows = 0;
    for (unsigned id = 1; id <= kTableCount; ++id)
        rows += store.getTable(id)->getCount();
    state.counters["rows"] = rows;
    if (missing > 0)
        state.SkipWithError("a sample table is missing or damaged; pack the content first");
    ZStaticTableManager::destroy();
    engine::setLogSink({});
}

BENCHMARK(readAllSampleTables)->Unit(benchmark::kMillisecond);

}

BENCHMARK_MAIN();
