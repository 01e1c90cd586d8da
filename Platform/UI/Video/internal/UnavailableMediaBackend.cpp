/*
 * Stands in where no media can be played: its players accept commands but stay paused at 0, and
 * every property load ends in an error. Loads still complete through the main actor and can be
 * cancelled, so callers need no special case.
 */
#include "Platform/UI/Video/internal/UnavailableMediaBackend.h"

#include "Platform/Foundation/MainActor.h"

namespace ui::detail {
namespace {

// Remembers the item, volume and muting so that controls show what was set. The status never
// leaves paused, so there is no status change to report and time observers get no timers.
class SilentPlayer final : public MediaPlayer {
public:
    void replaceCurrentItem(std::shared_ptr<MediaItem> item) override {
        item_ = std::move(item);
        stateDidChange();
    }
    void play() override {}
    void pause() override {}
    void seek(MediaTime) override {}
    void setVolume(double volume) override {
        volume_ = volume;
        stateDidChange();
    }
    void setMuted(bool isMuted) override {
        isMuted_ = isMuted;
        stateDidChange();
    }

private:
    std::shared_ptr<MediaItem> reportedItem() const override { return item_; }
    double reportedTime() const override { return 0; }
    double reportedDuration() const override { return 0; }
    TimeControlStatus reportedStatus() const override { return TimeControlStatus::paused; }
    double reportedVolume() const override { return volume_; }
    bool reportedMuted() const override { return isMuted_; }

    std::shared_ptr<MediaItem> item_;
    double volume_ = 1;
    bool isMuted_ = false;
};

}  // namespace

std::shared_ptr<MediaPlayer> UnavailableMediaBackend::makePlayer() { return std::make_shared<SilentPlayer>(); }

std::function<void()> UnavailableMediaBackend::loadProperties(const std::string& url,
                                                              std::function<void(MediaLoadResult)> completion) {
    auto isCancelled = std::make_shared<bool>(false);
    // Posted rather than called directly, so the caller receives its cancel function before the
    // completion can run.
    fnd::MainActor::shared().post([isCancelled, completion = std::move(completion)] {
        if (!*isCancelled) completion(MediaLoadError{"No media backend is installed"});
    });
    return [isCancelled] { *isCancelled = true; };
}

}  // namespace ui::detail
