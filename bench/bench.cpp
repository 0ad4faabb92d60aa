// Times the program's operations on its pictures, at their own size and enlarged four times.
// Read each figure as a multiple of memcpy at the same size: no blit can do with less.

#include "app/scroll.h"
#include "app/stage.h"
#include "blit/blit.h"
#include "forms/picture.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

constexpr int own_size = 229;

app::Surface surface(blit::Bitmap& bitmap)
{
    return {bitmap.device_context(), bitmap.size().width, bitmap.size().height};
}

/// A picture at the corner of a square surface, both enlarged by `zoom`.
blit::Bitmap enlarged(std::string_view name, int side, int zoom)
{
    constexpr std::uint32_t opaque = 0x00FF0000;
    blit::Bitmap picture = forms::load_bitmap(name);
    blit::Bitmap result({side * zoom, side * zoom});
    const auto [width, height] = picture.size();
    blit::AlphaBlend(result.device_context(), 0, 0, width * zoom, height * zoom,
                     picture.device_context(), 0, 0, width, height, opaque);
    return result;
}

struct Scene {
    int zoom;
    blit::Bitmap clouds = enlarged("clouds.bmp", own_size, zoom);
    blit::Bitmap stage = enlarged("sunburst.bmp", own_size, zoom);
    blit::Bitmap backdrop = stage;
    blit::Bitmap sprite = enlarged("saucer.bmp", 128, zoom);
    blit::Bitmap button = enlarged("button.bmp", 225, zoom);
    blit::Bitmap scratch{clouds.size()};

    void memcpy()
    {
        std::memcpy(stage.device_context().at(0, 0), backdrop.pixels().data(),
                    backdrop.pixels().size_bytes());
    }
    void copy() { app::copy_backdrop(surface(stage), backdrop.device_context()); }
    void keyed() { app::copy_clouds(surface(stage), surface(clouds)); }
    void blend() { app::blend_over(surface(stage), surface(button)); }
    void scroll() { app::wrap_scroll(surface(clouds), app::left, scratch.device_context()); }

    /// The dearest kind of frame: one with the whole sprite on the stage.
    void frame()
    {
        copy();
        scroll();
        app::copy_sprite(stage.device_context(), surface(sprite), {10 * zoom, 100 * zoom});
        keyed();
    }
};

template <void (Scene::*operation)()>
void measure(benchmark::State& state)
{
    Scene scene{static_cast<int>(state.range(0)) / own_size};
    for ([[maybe_unused]] auto iteration : state) {
        (scene.*operation)();
        benchmark::DoNotOptimize(scene);
    }
}

void at_both_sizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(own_size)->Arg(std::int64_t{4} * own_size)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(measure<&Scene::memcpy>)->Name("memcpy")->Apply(at_both_sizes);
BENCHMARK(measure<&Scene::copy>)->Name("copy")->Apply(at_both_sizes);
BENCHMARK(measure<&Scene::keyed>)->Name("keyed")->Apply(at_both_sizes);
BENCHMARK(measure<&Scene::blend>)->Name("blend")->Apply(at_both_sizes);
BENCHMARK(measure<&Scene::scroll>)->Name("scroll")->Apply(at_both_sizes);
BENCHMARK(measure<&Scene::frame>)->Name("frame")->Apply(at_both_sizes);

} // namespace

BENCHMARK_MAIN();
