#include <cmath>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "DODivadMedia/PelyxGallery.h"
#include "DODivadMedia/PelyxGalleryImage.h"
#include "DODivadMedia/PelyxWaveform.h"
#include "Platform/Foundation/MainActor.h"
#include "Platform/Render/Capture.h"
#include "Platform/Render/QtFramePainter.h"
#include "Platform/UI/WindowRoot.h"
#include "Platform/UI/WindowServices.h"

namespace {

std::vector<float> millionSamples() {
    std::vector<float> samples(1'000'000);
    for (std::size_t j = 0; j < samples.size(); ++j) {
        const double x = static_cast<double>(j);
        samples[j] = static_cast<float>(std::sin(0.21 * x) *
                                        (0.25 + 0.75 * std::fabs(std::sin(x / 97 + 1.3) * std::sin(x / 310))));
    }
    return samples;
}

// A window showing `view` at `size`, evaluated, laid out and painted once.
QImage frameOf(ui::View view, ui::Size size, QImage reuse = {}) {
    ui::WindowRoot window(std::move(view), render::sharedTextEngine(), ui::WindowServices::current());
    window.setSize(size);
    window.update();
    // Tasks of the views (a thumbnail's load) start on the main actor's next turn.
    fnd::MainActor::shared().runUntilIdle();
    return render::paintFrame(window.displayList(), size, 1, std::move(reuse));
}

// A waveform of a million samples from the raw samples to pixels: reduced to `buckets` bars
// (one pass), then a 900 × 120 window evaluated, laid out and painted. The budget is 8 ms.
void waveformOfAMillionSamples(benchmark::State& state) {
    const std::vector<float> samples = millionSamples();
    const int buckets = static_cast<int>(state.range(0));
    QImage frame;
    for (auto _ : state) {
        frame =
            frameOf(PelyxWaveform(samples, {.maxBuckets = buckets, .progress = 0.35}), {900, 120}, std::move(frame));
        benchmark::DoNotOptimize(frame.constBits());
    }
    state.counters["samples"] = double(samples.size());
}
BENCHMARK(waveformOfAMillionSamples)->Arg(120)->Arg(4096)->Unit(benchmark::kMillisecond);

// The first frame of a gallery of a thousand items in a 900 × 700 window: the counter says how
// many thumbnails were evaluated (and started loading), which must be the ones on screen.
void galleryOfAThousandItems(benchmark::State& state) {
    auto pixels = std::make_shared<ui::Bitmap>(64, 48);
    std::vector<PelyxGalleryItem> items;
    for (int index = 0; index < 1000; ++index)
        items.push_back(
            PelyxGalleryItem::withImage("photo-" + std::to_string(index), "Picture", ui::Image::bitmap(pixels)));
    std::uint64_t evaluated = 0;
    QImage frame;
    for (auto _ : state) {
        const std::uint64_t before = PelyxGalleryImage::loadsStarted();
        frame = frameOf(PelyxGallery(items), {900, 700}, std::move(frame));
        evaluated = PelyxGalleryImage::loadsStarted() - before;
        benchmark::DoNotOptimize(frame.constBits());
    }
    state.counters["items"] = 1000;
    state.counters["thumbnailsEvaluated"] = double(evaluated);
}
BENCHMARK(galleryOfAThousandItems)->Unit(benchmark::kMillisecond);

}  // namespace
