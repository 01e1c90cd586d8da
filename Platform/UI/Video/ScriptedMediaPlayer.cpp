/*
 * Stores what the script or a command sets and then reports it through the base class, which tells
 * the observers. Each change is written before its notice goes out, because observers read the
 * values back.
 */
#include "Platform/UI/Video/ScriptedMediaPlayer.h"

#include "Platform/UI/Video/MediaNotifications.h"

namespace ui {

void ScriptedMediaPlayer::replaceCurrentItem(std::shared_ptr<MediaItem> item) {
    item_ = std::move(item);
    // Reset before the status changes, so observers told of the stop already read 0.
    time_ = 0;
    setStatus(TimeControlStatus::paused);
    // Needed even after setStatus, which reports nothing if the player was already paused; this
    // tells views and time observers of the new item and position.
    positionDidJump();
}

void ScriptedMediaPlayer::play() {
    ++playCount_;
    if (playsOnCommand_) setStatus(TimeControlStatus::playing);
}

void ScriptedMediaPlayer::pause() {
    ++pauseCount_;
    if (playsOnCommand_) setStatus(TimeControlStatus::paused);
}

void ScriptedMediaPlayer::seek(MediaTime time) {
    seeks_.push_back(time);
    time_ = time.seconds();
    positionDidJump();
}

void ScriptedMediaPlayer::setStatus(TimeControlStatus status) {
    status_ = status;
    statusDidChange();
}

void ScriptedMediaPlayer::finishItem(std::shared_ptr<MediaItem> item) {
    // Only posts the notice: status and position stay as they are until the script changes them.
    MediaNotifications::post(MediaNotification::didPlayToEnd, item ? item : item_);
}

void ScriptedMediaPlayer::failItem(std::shared_ptr<MediaItem> item) {
    MediaNotifications::post(MediaNotification::failedToPlayToEnd, item ? item : item_);
}

void ScriptedMediaPlayer::showFrame(VideoFrame frame) { frameDidChange(std::move(frame)); }

void ScriptedMediaPlayer::setVolume(double volume) {
    // Setting the same volume again sends no notice to the views.
    if (volume == volume_) return;
    volume_ = volume;
    stateDidChange();
}

void ScriptedMediaPlayer::setMuted(bool isMuted) {
    if (isMuted == isMuted_) return;
    isMuted_ = isMuted;
    stateDidChange();
}

void ScriptedMediaPlayer::setDuration(double seconds) {
    if (seconds == duration_) return;
    duration_ = seconds;
    stateDidChange();
}

}  // namespace ui
