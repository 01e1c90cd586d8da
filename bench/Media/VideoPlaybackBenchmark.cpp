#include <algorithm>
#include <chrono>
#include <filesystem>
#include <numeric>

#include <benchmark/benchmark.h>

#include "Platform/Foundation/HeapRetention.h"
#include "Platform/Media/QtMediaBackend.h"
#include "Platform/Media/SampleMedia.h"
#include "Platform/Render/Capture.h"
#include "Platform/Render/QtFramePainter.h"
#include "Platform/UI/Video/MediaItem.h"
#include "Platform/UI/Video/VideoPlayerView.h"
#include "Platform/UI/WindowRoot.h"
#include "Platform/UI/WindowServices.h"

namespace {

// Measured under the allocator the application runs with: freed memory kept for what comes next.
[[maybe_unused]] const bool heapRetained = fnd::retainHeapMemory();

using namespace std::chrono_literals;

// A 1280 × 720 clip of 10 s at 30 frames a second played to its end with no sound device.
// Each frame that arrives (decoded, on the main thread) is drawn at once: the window holding
// the video view is evaluated, laid out and painted at 1280 × 720. Counters: the frames the
// clip holds, the frames that reached the screen, those dropped, and the time from a frame's
// arrival to its painted picture (mean and worst, milliseconds). The budget is 4 ms per frame
// and no frame dropped.
void playTenSecondsOf720p(benchmark::State& state) {
    const std::string path = (std::filesystem::temp_directory_path() / "pelyx-bench-720p.avi").string();
    if (!std::filesystem::exists(path)) {
        const auto made = media::SampleMedia::writeClip(path, 1280, 720, 30, 10);
        if (!made) {
            state.SkipWithError(made.error().message.c_str());
            return;
        }
    }
    media::QtMediaBackend backend;
    ui::MediaBackend::Installation installed(backend);
    for (auto _ : state) {
        auto player = ui::MediaPlayer::make(ui::MediaItem::make(path));
        ui::WindowRoot window(ui::VideoPlayerView(player), render::sharedTextEngine(), ui::WindowServices::current());
        window.setSize({1280, 720});
        window.update();
        // The window is on screen before playback starts, as it is for anyone pressing play:
        // its picture's memory is not found during the first frames.
        QImage frame = render::paintFrame(window.displayList(), {1280, 720}, 1);
        std::vector<double> latencies;
        std::uint64_t lastNumber = 0;
        std::uint64_t dropped = 0;
        player->play();
        const auto clock = std::chrono::steady_clock::now;
        const bool ended = media::runEventsUntil(
            [&] {
                const ui::VideoFrame current = player->currentFrame();
                if (current.number != lastNumber) {
                    dropped += current.number - lastNumber - 1;
                    lastNumber = current.number;
                    window.update();
                    frame = render::paintFrame(window.displayList(), {1280, 720}, 1, std::move(frame));
                    latencies.push_back(std::chrono::duration<double, std::milli>(clock() - current.arrival).count());
                }
                return lastNumber > 0 && player->timeControlStatus() == ui::TimeControlStatus::paused;
            },
            30s);
        state.counters["framesInClip"] = 300;
        state.counters["framesShown"] = double(latencies.size());
        state.counters["framesDropped"] = double(dropped + (300 - std::min<std::uint64_t>(300, lastNumber)));
        state.counters["meanMsToScreen"] =
            latencies.empty() ? 0 : std::accumulate(latencies.begin(), latencies.end(), 0.0) / double(latencies.size());
        state.counters["worstMsToScreen"] =
            latencies.empty() ? 0 : *std::max_element(latencies.begin(), latencies.end());
        state.counters["ended"] = ended ? 1 : 0;
    }
}
BENCHMARK(playTenSecondsOf720p)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
