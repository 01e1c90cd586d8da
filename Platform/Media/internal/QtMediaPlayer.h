#pragma once

#include <cstdint>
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

    void replaceCurrentItem(std::shared_ptr<ui::MediaItem> item) override;
    void play() override;
    void pause() override;
    void seek(ui::MediaTime time) override;
    void setVolume(double volume) override;
    void setMuted(bool isMuted) override;

private:
    std::shared_ptr<ui::MediaItem> reportedItem() const override { return item_; }
    double reportedTime() const override;
    double reportedDuration() const override;
    ui::TimeControlStatus reportedStatus() const override;
    double reportedVolume() const override;
    bool reportedMuted() const override;
    void post(ui::MediaNotification notification);

    std::shared_ptr<ui::MediaItem> item_;
    // How many frames the current item has shown.
    std::uint64_t frameCount_ = 0;
    double volume_ = 1;
    bool isMuted_ = false;
    // Last, so it goes first: no event of it reaches a player being destroyed.
    std::unique_ptr<Playback> playback_;
};

}  // namespace media
