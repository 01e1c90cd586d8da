#include "Platform/UI/Video/ScriptedMediaPlayer.h"

#include "Platform/UI/Video/MediaNotifications.h"

namespace ui {

void ScriptedMediaPlayer::replaceCurrentItem(std::shared_ptr<MediaItem> item) {
    item_ = std::move(item);
    time_ = 0;
    setStatus(TimeControlStatus::paused);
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
    MediaNotifications::post(MediaNotification::didPlayToEnd, item ? item : item_);
}

void ScriptedMediaPlayer::failItem(std::shared_ptr<MediaItem> item) {
    MediaNotifications::post(MediaNotification::failedToPlayToEnd, item ? item : item_);
}

void ScriptedMediaPlayer::showFrame(VideoFrame frame) {
    frame_ = std::move(frame);
    frameDidChange();
}

}  // namespace ui
