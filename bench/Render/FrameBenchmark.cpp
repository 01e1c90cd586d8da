#include <filesystem>
#include <variant>
#include <vector>

#include <benchmark/benchmark.h>

#include "Platform/Render/Capture.h"
#include "Platform/Render/QtFramePainter.h"
#include "Platform/UI/Glass.h"
#include "Platform/UI/WindowRoot.h"
#include "Platform/UI/WindowServices.h"
#include "bench/Render/TypicalScreen.h"
#include "tests/support/BuildFolders.h"

namespace {

// Rasterising one frame of the typical screen at 1x, after the view layer made its display
// list (evaluation and layout are measured by the view layer's own benchmarks). The frame is
// also written to screenshots/render/typical-screen.png in the build folder once, for a person
// to look at.
void frameOfATypicalScreen(benchmark::State& state) {
    const ui::Size size{1240, 820};
    ui::WindowRoot window(render::bench::typicalScreen(), render::sharedTextEngine(), ui::WindowServices::current());
    window.setSize(size);
    window.update();
    const ui::DisplayList& list = window.displayList();
    static const bool isWritten = [&] {
        return render::capture(render::bench::typicalScreen(), {.size = size, .scale = 2},
                               render::screenshotPath("render", "typical-screen", build::binaryFolder()))
            .ok();
    }();
    (void)isWritten;
    QImage frame;
    for (auto _ : state) {
        // As a window does: the previous frame's pixels are drawn over.
        frame = render::paintFrame(list, size, 1, std::move(frame));
        benchmark::DoNotOptimize(frame.constBits());
    }
    state.counters["operations"] = double(list.size());
    state.counters["glassRegions"] = double(list.all<ui::display::GlassRegion>().size());
    state.counters["texts"] = double(list.all<ui::display::DrawText>().size());
}
BENCHMARK(frameOfATypicalScreen)->Unit(benchmark::kMillisecond);

// The frames below run at 1x and 2x (the first argument), with glass (second argument 1) and
// with every glass region switched off (0): the same frame without glass, measured in the same
// run, is what glass over a moving backdrop is held against.
void atScalesWithAndWithoutGlass(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgNames({"scale", "glass"})->Unit(benchmark::kMillisecond);
    for (const int scale : {1, 2}) {
        for (const int glass : {1, 0}) {
            benchmark->Args({scale, glass});
        }
    }
}

ui::DisplayList listOf(const ui::View& view, ui::Size size) {
    ui::WindowRoot window(view, render::sharedTextEngine(), ui::WindowServices::current());
    window.setSize(size);
    window.update();
    return window.displayList();
}

void switchGlass(ui::DisplayList& list, bool isOn) {
    if (isOn) {
        return;
    }
    for (auto& operation : list.operations) {
        if (auto* glass = std::get_if<ui::display::GlassRegion>(&operation)) {
            glass->variant = ui::GlassVariant::identity;
        }
    }
}

// The same frame with the backdrop's colours changing every time, so no glass can be taken
// from the previous frame: the cost of a frame whose whole background moved (a theme switch,
// a video or an animation beneath glass).
void frameOfATypicalScreenOverAMovingBackdrop(benchmark::State& state) {
    const ui::Size size{1240, 820};
    const double scale = double(state.range(0));
    ui::DisplayList list = listOf(render::bench::typicalScreen(), size);
    switchGlass(list, state.range(1) != 0);
    auto* backdrop = std::get_if<ui::display::FillPath>(&list.operations.front());
    QImage frame;
    int step = 0;
    for (auto _ : state) {
        if (backdrop != nullptr && !backdrop->paint.stops.empty()) {
            backdrop->paint.stops.front().color.green = float(++step % 251) / 250.0f;
        }
        frame = render::paintFrame(list, size, scale, std::move(frame));
        benchmark::DoNotOptimize(frame.constBits());
    }
    state.counters["operations"] = double(list.size());
}
BENCHMARK(frameOfATypicalScreenOverAMovingBackdrop)->Apply(atScalesWithAndWithoutGlass);

// The same frame sliding by a fraction of a pixel every time, as an animation moves it: no
// drawing lands where it did, so nothing kept from the previous frame can be reused.
void frameOfATypicalScreenSlidingByFractions(benchmark::State& state) {
    const ui::Size size{1240, 820};
    const double scale = double(state.range(0));
    ui::DisplayList list;
    list.append(ui::display::PushTransform{});
    for (const auto& operation : listOf(render::bench::typicalScreen(), size).operations) {
        list.append(operation);
    }
    list.append(ui::display::Pop{});
    switchGlass(list, state.range(1) != 0);
    auto& slide = std::get<ui::display::PushTransform>(list.operations.front());
    QImage frame;
    int step = 0;
    for (auto _ : state) {
        slide.transform = ui::AffineTransform::translation(double(++step % 97) * 0.37, 0);
        frame = render::paintFrame(list, size, scale, std::move(frame));
        benchmark::DoNotOptimize(frame.constBits());
    }
    state.counters["operations"] = double(list.size());
}
BENCHMARK(frameOfATypicalScreenSlidingByFractions)->Apply(atScalesWithAndWithoutGlass);

// A real scroll: content scrolled by the wheel beneath a glass toolbar and sidebar, one wheel
// step a frame, down and back up. The display lists of the steps are made beforehand, so only
// the picture is measured.
void frameOfAScrollBeneathGlass(benchmark::State& state) {
    const ui::Size size{1240, 820};
    const double scale = double(state.range(0));
    ui::WindowRoot window(render::bench::scrollingScreen(), render::sharedTextEngine(), ui::WindowServices::current());
    window.setSize(size);
    window.update();
    constexpr int steps = 48;
    std::vector<ui::DisplayList> lists;
    for (int step = 0; step < 2 * steps; ++step) {
        window.handleScroll({.location = {720, 500}, .deltaX = 0, .deltaY = step < steps ? 13.0 : -13.0});
        window.update();
        lists.push_back(window.displayList());
        switchGlass(lists.back(), state.range(1) != 0);
    }
    static const bool isWritten = [&] {
        return render::capture(render::bench::scrollingScreen(), {.size = size, .scale = 2},
                               render::screenshotPath("render", "scrolling-screen", build::binaryFolder()))
            .ok();
    }();
    (void)isWritten;
    // Every step drawn once first, as a scroll back over the same content is: texts and shapes
    // are then drawn from what the renderer keeps, and the frames measure the scroll itself.
    QImage frame;
    for (const ui::DisplayList& list : lists) {
        frame = render::paintFrame(list, size, scale, std::move(frame));
    }
    std::size_t step = 0;
    for (auto _ : state) {
        frame = render::paintFrame(lists[step++ % lists.size()], size, scale, std::move(frame));
        benchmark::DoNotOptimize(frame.constBits());
    }
    state.counters["glassRegions"] = double(lists.front().all<ui::display::GlassRegion>().size());
}
BENCHMARK(frameOfAScrollBeneathGlass)->Apply(atScalesWithAndWithoutGlass);

}  // namespace
