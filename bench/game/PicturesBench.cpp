// How long the largest sheet of the sample pack takes to read and decode: a full screen opened cold waits for its
// sheets, so their decoding is most of what it costs.
#include "engine/file/Files.h"
#include "engine/render/Texture.h"

#include <benchmark/benchmark.h>

namespace {

void decodeLargestSheet(benchmark::State& state)
{
    engine::files::setPackagePath(CONTENT_DIR);
    auto& cache = engine::TextureCache::instance();
    double megapixels = 0;
    for (auto _ : state) {
        const engine::Texture* sheet = cache.load("pic/fbChoose.png");
        if (!sheet) {
            state.SkipWithError("no sheet pic/fbChoose.png; pack the content first");
            break;
        }
        megapixels = sheet->width() * sheet->height() / 1e6;
        cache.removeAll();
    }
    state.counters["megapixels"] = megapixels;
}

BENCHMARK(decodeLargestSheet)->Unit(benchmark::kMillisecond);

}
