#include "Platform/UI/Video/internal/UnavailableMediaBackend.h"

#include "Platform/Foundation/MainActor.h"

namespace ui::detail {
namespace {

class SilentPlayer final : public MediaPlayer {
public:
    std::shared_ptr<MediaItem> currentItem() const override { return item_; }
    void replaceCurrentItem(std::shared_ptr<MediaItem> item) override { item_ = std::move(item); }
    void play() override {}
    void pause() override {}
    void seek(MediaTime) override {}
    double currentTime() const override { return 0; }
    double duration() const override { return 0; }
    TimeControlStatus timeControlStatus() const override { return TimeControlStatus::paused; }
    double volume() const override { return volume_; }
    void setVolume(double volume) override { volume_ = volume; }
    bool isMuted() const override { return isMuted_; }
    void setMuted(bool isMuted) override { isMuted_ = isMuted; }
    VideoFrame currentFrame() const override { return {}; }

private:
    std::shared_ptr<MediaItem> item_;
    double volume_ = 1;
    bool isMuted_ = false;
};

}  // namespace

std::shared_ptr<MediaPlayer> UnavailableMediaBackend::makePlayer() { return std::make_shared<SilentPlayer>(); }

std::function<void()> UnavailableMediaBackend::loadProperties(const std::string& url,
                                                              std::function<void(MediaLoadResult)> completion) {
    auto isCancelled = std::make_shared<bool>(false);
    fnd::MainActor::shared().post([isCancelled, completion = std::move(completion)] {
        if (!*isCancelled) completion(MediaLoadError{"No media backend is installed"});
    });
    return [isCancelled] { *isCancelled = true; };
}

}  // namespace ui::detail
