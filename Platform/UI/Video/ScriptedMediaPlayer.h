#pragma once

// ui::ScriptedMediaPlayer: a player that does what its script says, for tests and for
// previews that must not touch real media. Commands are recorded; the position, the status,
// the end and the failure of the item happen when the script calls for them.
//
//   auto player = std::make_shared<ui::ScriptedMediaPlayer>();
//   player->replaceCurrentItem(item);
//   player->play();                      // status: playing (unless setPlaysOnCommand(false))
//   player->setTime(12.5);               // time observers see 12.5 at their next tick
//   player->finishItem();                // posts didPlayToEnd for the current item
//   EXPECT_EQ(player->seeks().back(), ui::MediaTime::fromSeconds(100));

#include <memory>
#include <string>
#include <vector>

#include "Platform/UI/Video/MediaItem.h"
#include "Platform/UI/Video/MediaPlayer.h"

namespace ui {

class ScriptedMediaPlayer final : public MediaPlayer {
public:
    void replaceCurrentItem(std::shared_ptr<MediaItem> item) override;
    // Playing follows at once unless setPlaysOnCommand(false); there is no item check.
    void play() override;
    void pause() override;
    void seek(MediaTime time) override;
    void setVolume(double volume) override;
    void setMuted(bool isMuted) override;

    // --- Script ---
    // Whether play() changes the status by itself (a real player reports it a moment later).
    void setPlaysOnCommand(bool plays) { playsOnCommand_ = plays; }
    void setStatus(TimeControlStatus status);
    // Moves the position without a jump notice (time passing); observers see it at their ticks.
    void setTime(double seconds) { time_ = seconds; }
    void setDuration(double seconds);
    // Posts didPlayToEnd / failedToPlayToEnd for `item` (the current one by default).
    void finishItem(std::shared_ptr<MediaItem> item = nullptr);
    void failItem(std::shared_ptr<MediaItem> item = nullptr);
    void showFrame(VideoFrame frame);

    // --- Record ---
    const std::vector<MediaTime>& seeks() const { return seeks_; }
    int playCount() const { return playCount_; }
    int pauseCount() const { return pauseCount_; }

private:
    std::shared_ptr<MediaItem> reportedItem() const override { return item_; }
    double reportedTime() const override { return time_; }
    double reportedDuration() const override { return duration_; }
    TimeControlStatus reportedStatus() const override { return status_; }
    double reportedVolume() const override { return volume_; }
    bool reportedMuted() const override { return isMuted_; }

    std::shared_ptr<MediaItem> item_;
    double time_ = 0;
    double duration_ = 0;
    TimeControlStatus status_ = TimeControlStatus::paused;
    double volume_ = 1;
    bool isMuted_ = false;
    bool playsOnCommand_ = true;
    std::vector<MediaTime> seeks_;
    int playCount_ = 0;
    int pauseCount_ = 0;
};

}  // namespace ui
