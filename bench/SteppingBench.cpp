// Stepping and walking a scene of 1,000 nodes with running actions, building vertices without rasterising.
#include "bench/BenchScene.h"
#include "engine/action/Action.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

// One iteration is one whole main-loop frame over ten parents and 990 sprites. The scene is built
// once, outside the timed loop.
void stepAndWalk(benchmark::State& state)
{
    Director& director = Director::instance();
    director.setFrameSize({bench::kWidth, bench::kHeight});
    director.setDesignResolution({bench::kWidth, bench::kHeight});
    Renderer renderer;
    renderer.setIssuesGL(false);
    director.setRenderer(&renderer);
    const Image picture = bench::spriteSheetPicture();
    // All sprites share this one texture.
    const Ref<Texture> sheet = Texture::fromPixels(picture.width, picture.height, picture.rgba);

    auto* scene = Scene::create();
    // Ten groups of a hundred, so that the walk goes through parents as well as leaves.
    for (int group = 0; group < 10; ++group) {
        auto* parent = Node::create();
        parent->setPosition(static_cast<float>(group * 60), 100);
        parent->runAction(RepeatForever::create(RotateBy::create(4, 360)));
        scene->addChild(parent);
        for (int i = 0; i < 99; ++i) {
            const int index = group * 100 + i;
            // The cell cycles through four 64-pixel squares side by side: index 6 gives 6 % 4 = 2,
            // so the cell starts at x = 128.
            auto* sprite = Sprite::createWithTexture(sheet, {{(index % 4) * 64, 0}, {64, 64}});
            sprite->setPosition(bench::spritePosition(index, 0));
            // The second move undoes the first, so a sprite is back in place every two seconds
            // however many frames the benchmark runs.
            sprite->runAction(
                RepeatForever::create(Sequence::create({MoveBy::create(1, {40, 20}), MoveBy::create(1, {-40, -20})})));
            // In each group i = 0, 3, ... 96 get a fade as well, which makes 33 sprites with two
            // running actions.
            if (i % 3 == 0)
                sprite->runAction(
                    RepeatForever::create(Sequence::create({FadeTo::create(0.5f, 100), FadeIn::create(0.5f)})));
            parent->addChild(sprite);
        }
    }
    director.runWithScene(scene);
    // One frame runs before the allocation count is read, so what the first frame allocates stays
    // out of allocs/frame.
    director.mainLoop(1 / 60.0f);

    const uint64_t before = bench::allocationCount();
    for (auto _ : state)
        director.mainLoop(1 / 60.0f);
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(bench::allocationCount() - before) /
                                                        static_cast<double>(state.iterations()));
    state.counters["quads"] = static_cast<double>(renderer.quadCount());
    // The renderer is a local, so the director has to let go of it before this function returns.
    director.purge();
    director.setRenderer(nullptr);
}

BENCHMARK(stepAndWalk)->Name("step and walk 1000 nodes, no GL")->Unit(benchmark::kMicrosecond)->MinTime(1);

}
