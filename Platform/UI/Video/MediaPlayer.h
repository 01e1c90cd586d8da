#pragma once

// ui::MediaPlayer: a player of one current item at a time (audio, video or both). A backend
// makes it (MediaBackend::current().makePlayer()); the Qt Multimedia backend decodes and plays
// real files and streams, the built-in unavailable backend plays nothing, and the scripted
// backend follows a test's script.
//
//   auto player = ui::MediaPlayer::make(ui::MediaItem::make("file:///tmp/tone.wav"));
//   auto ticks = player->addPeriodicTimeObserver(0.25, [](double seconds) { ... });
//   auto status = player->observeTimeControlStatus([](ui::TimeControlStatus s) { ... }, true);
//   player->play();
//
// What a player reports:
// - its position (`currentTime`, seconds) and whether it plays (`timeControlStatus`);
// - periodic time observers: called every interval (at least 0.05 s) while the player plays
//   or waits to play, and once whenever the position jumps (a seek) or playing starts or
//   stops, always with the position of that moment;
// - status observers: called on every change of the status (and at once when `initial`);
// - notices on MediaNotifications when its item plays to its end or fails while playing;
// - for video, the latest decoded frame (`currentFrame`).
// As an Observable, a player tells the views that read it of a change on its own: a new frame
// for the views that read the frame or the position (which moves with the frames), any other
// change (status, item, length, volume, muting, a jump of the position) for the views that
// read those. Backends report their state through the protected `reported…` functions, which
// the public getters wrap so no read goes unseen.
// Commands never fail: a player without a playable item stays paused at 0. Main actor only;
// observers are called on the main actor.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/MainActor.h"
#include "Platform/Foundation/Observable.h"
#include "Platform/Foundation/Observed.h"
#include "Platform/UI/Bitmap.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/Video/MediaTime.h"

namespace ui {

class MediaItem;

enum class TimeControlStatus : std::uint8_t { paused, waitingToPlayAtSpecifiedRate, playing };

// The latest decoded picture of a video: its pixels, its number since the item started (from
// 1), its time in the item and when it arrived on the main actor (after decoding).
struct VideoFrame {
    std::shared_ptr<const Bitmap> image;
    std::uint64_t number = 0;
    double time = 0;
    fnd::Instant arrival{};
};

class MediaPlayer : public fnd::Observable {
public:
    using ObserverID = std::uint64_t;

    ~MediaPlayer() override;

    // A player of the current backend, with `item` as its current item (or none).
    static std::shared_ptr<MediaPlayer> make(std::shared_ptr<MediaItem> item = nullptr);

    std::shared_ptr<MediaItem> currentItem() const {
        state_.get();
        return reportedItem();
    }
    // Stops what plays and makes `item` (or none) current, at position 0.
    virtual void replaceCurrentItem(std::shared_ptr<MediaItem> item) = 0;

    virtual void play() = 0;
    virtual void pause() = 0;
    // Moves the position; the media follows asynchronously, `currentTime` answers at once.
    virtual void seek(MediaTime time) = 0;
    double currentTime() const {
        frame_.get();
        state_.get();
        return reportedTime();
    }
    // The current item's length in seconds; 0 while unknown (or for a live stream).
    double duration() const {
        state_.get();
        return reportedDuration();
    }
    TimeControlStatus timeControlStatus() const {
        state_.get();
        return reportedStatus();
    }

    // 0...1, and muting that keeps the volume.
    double volume() const {
        state_.get();
        return reportedVolume();
    }
    virtual void setVolume(double volume) = 0;
    bool isMuted() const {
        state_.get();
        return reportedMuted();
    }
    virtual void setMuted(bool isMuted) = 0;

    // The latest video frame (no image before the first one, or for audio).
    const VideoFrame& currentFrame() const { return frame_.get(); }

    ObserverID addPeriodicTimeObserver(double interval, std::function<void(double)> observer);
    void removeTimeObserver(ObserverID id);
    ObserverID observeTimeControlStatus(std::function<void(TimeControlStatus)> observer, bool initial);
    void removeStatusObserver(ObserverID id);

protected:
    MediaPlayer() = default;

    virtual std::shared_ptr<MediaItem> reportedItem() const = 0;
    virtual double reportedTime() const = 0;
    virtual double reportedDuration() const = 0;
    virtual TimeControlStatus reportedStatus() const = 0;
    virtual double reportedVolume() const = 0;
    virtual bool reportedMuted() const = 0;

    // Backends call these on the main actor when the status changed or the position jumped.
    void statusDidChange();
    void positionDidJump();
    // When the item, the length, the volume or the muting changed.
    void stateDidChange() { state_.notifyChanged(); }
    // A new frame (or none, for a new item): the views that show it are told.
    void frameDidChange(VideoFrame frame) { frame_.set(std::move(frame)); }

private:
    struct TimeObserver {
        double interval;
        std::shared_ptr<std::function<void(double)>> observer;
        fnd::TimerHandle timer;
    };
    void armTimers();
    void notifyTimeObservers();

    ObserverID nextID_ = 0;
    std::map<ObserverID, TimeObserver> timeObservers_;
    std::map<ObserverID, std::shared_ptr<std::function<void(TimeControlStatus)>>> statusObservers_;
    TimeControlStatus lastStatus_ = TimeControlStatus::paused;
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
    // Stands for everything a backend reports but the frame, which changes far more often.
    fnd::Observed<bool> state_{*this};
    fnd::Observed<VideoFrame> frame_{*this};
};

}  // namespace ui
