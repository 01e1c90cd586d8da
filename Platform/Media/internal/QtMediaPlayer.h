#pragma once

#include <memory>

#include "Platform/Media/Engine/MediaEngine.h"
#include "Platform/UI/Video/MediaItem.h"
#include "Platform/UI/Video/MediaNotifications.h"
#include "Platform/UI/Video/MediaPlayer.h"

namespace media {

// A ui::MediaPlayer on a playback of the media engine: the playback's events become the
// player's status changes and the item's notices. Without an engine (its library could not be
// loaded) the player keeps its item and never plays.
class QtMediaPlayer final : public ui::MediaPlayer {
public:
    explicit QtMediaPlayer(MediaEngine* engine);
    ~QtMediaPlayer() override;

    std::shared_ptr<ui::MediaItem> currentItem() const override { return item_; }
    void replaceCurrentItem(std::shared_ptr<ui::MediaItem> item) override;
    void play() override;
    void pause() override;
    void seek(ui::MediaTime time) override;
    double currentTime() const override;
    double duration() const override;
    ui::TimeControlStatus timeControlStatus() const override;
    double volume() const override;
    void setVolume(double volume) override;
    bool isMuted() const override;
    void setMuted(bool isMuted) override;
    ui::VideoFrame currentFrame() const override { return frame_; }

private:
    void post(ui::MediaNotification notification);

    std::shared_ptr<ui::MediaItem> item_;
    ui::VideoFrame frame_;
    double volume_ = 1;
    bool isMuted_ = false;
    // Last, so it goes first: no event of it reaches a player being destroyed.
    std::unique_ptr<Playback> playback_;
};

}  // namespace media
