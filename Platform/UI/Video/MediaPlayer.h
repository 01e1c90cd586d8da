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
// - for video, the latest decoded frame (`currentFrame`), with a notification of the
//   player as an Observable on each new frame, so views showing it redraw.
// Commands never fail: a player without a playable item stays paused at 0. Main actor only;
// observers are called on the main actor.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/MainActor.h"
#include "Platform/Foundation/Observable.h"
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

    virtual std::shared_ptr<MediaItem> currentItem() const = 0;
    // Stops what plays and makes `item` (or none) current, at position 0.
    virtual void replaceCurrentItem(std::shared_ptr<MediaItem> item) = 0;

    virtual void play() = 0;
    virtual void pause() = 0;
    // Moves the position; the media follows asynchronously, `currentTime` answers at once.
    virtual void seek(MediaTime time) = 0;
    virtual double currentTime() const = 0;
    // The current item's length in seconds; 0 while unknown (or for a live stream).
    virtual double duration() const = 0;
    virtual TimeControlStatus timeControlStatus() const = 0;

    // 0...1, and muting that keeps the volume.
    virtual double volume() const = 0;
    virtual void setVolume(double volume) = 0;
    virtual bool isMuted() const = 0;
    virtual void setMuted(bool isMuted) = 0;

    // The latest video frame (no image before the first one, or for audio).
    virtual VideoFrame currentFrame() const = 0;

    ObserverID addPeriodicTimeObserver(double interval, std::function<void(double)> observer);
    void removeTimeObserver(ObserverID id);
    ObserverID observeTimeControlStatus(std::function<void(TimeControlStatus)> observer, bool initial);
    void removeStatusObserver(ObserverID id);

protected:
    MediaPlayer() = default;

    // Backends call these on the main actor when the status changed or the position jumped.
    void statusDidChange();
    void positionDidJump();
    // For a new frame: notifies the views that show this player.
    void frameDidChange() { notifyChanged(); }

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
};

}  // namespace ui
