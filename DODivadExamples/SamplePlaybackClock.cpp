#include "DODivadExamples/SamplePlaybackClock.h"

#include "Platform/Foundation/Task.h"
#include "Platform/UI/AnyHashable.h"

namespace {

// One step per pass and no catching up after a late wake-up: the position tells how many
// half seconds the clock has run, which is what the screens show. A cancelled sleep ends the
// task: a pause or a vanished view never advances again.
fnd::Task runClock(std::shared_ptr<SampleAudioPlayback> playback) {
    while (playback->isPlaying()) {
        co_await fnd::sleep(SamplePlaybackClock::step);
        playback->advance(SamplePlaybackClock::step);
    }
}

}  // namespace

ui::View SamplePlaybackClock::body(ui::Context&, ui::View content) const {
    return content.task(ui::AnyHashable(playback->isPlaying()), [playback = playback] { return runClock(playback); });
}
