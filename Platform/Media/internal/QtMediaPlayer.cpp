/*
 * Puts the player interface on top of an engine's playback. Commands go down to the playback, and
 * its callbacks, wired up in the constructor, come back as status, state and frame changes or as
 * notices about the current item. The reported values are read from the playback at each call;
 * without one, time and duration are 0, the status is paused, and volume and muting come from the
 * player's own fields.
 */
#include "Platform/Media/internal/QtMediaPlayer.h"

#include <algorithm>
#include <cmath>

#include "Platform/Foundation/MainActor.h"
#include "Platform/Media/QtMediaBackend.h"

namespace media {

QtMediaPlayer::QtMediaPlayer(MediaEngine* engine) {
    if (engine == nullptr) return;
    playback_ = engine->makePlayback({
        .statusChanged = [this] { statusDidChange(); },
        .changed = [this] { stateDidChange(); },
        .reachedEnd = [this] { post(ui::MediaNotification::didPlayToEnd); },
        .failed = [this] { post(ui::MediaNotification::failedToPlayToEnd); },
        .frameArrived =
            [this](std::shared_ptr<const ui::Bitmap> image, double time, fnd::Instant arrival) {
                // Counted up before use, so an item's first frame is number 1 and 0 means that
                // none has arrived.
                frameDidChange({std::move(image), ++frameCount_, time, arrival});
            },
        .now = [] { return fnd::MainActor::shared().now(); },
    });
}

QtMediaPlayer::~QtMediaPlayer() = default;

void QtMediaPlayer::post(ui::MediaNotification notification) {
    if (!item_) return;
    // A copy: an observer may replace the item.
    const auto item = item_;
    ui::MediaNotifications::post(notification, item);
}

void QtMediaPlayer::replaceCurrentItem(std::shared_ptr<ui::MediaItem> item) {
    // What stopping reports still concerns the item before.
    if (playback_) playback_->stop();
    // Count and picture are cleared before the new source is set, so a frame it delivers at once
    // is number 1 and is not wiped by the empty one.
    item_ = std::move(item);
    frameCount_ = 0;
    frameDidChange({});
    if (playback_) playback_->setSource(item_ ? fileURL(item_->url()) : std::string());
    statusDidChange();
    positionDidJump();
}

void QtMediaPlayer::play() {
    if (playback_ && item_) playback_->play();
}

void QtMediaPlayer::pause() {
    if (playback_) playback_->pause();
}

void QtMediaPlayer::seek(ui::MediaTime time) {
    // A place before the start becomes 0, and so would NaN, as std::max returns its first argument
    // unless the second is greater.
    if (playback_) playback_->setPosition(std::max(0.0, time.seconds()));
    positionDidJump();
}

double QtMediaPlayer::reportedTime() const { return playback_ ? playback_->position() : 0; }

double QtMediaPlayer::reportedDuration() const { return playback_ ? playback_->duration() : 0; }

ui::TimeControlStatus QtMediaPlayer::reportedStatus() const {
    return playback_ ? playback_->timeControlStatus() : ui::TimeControlStatus::paused;
}

double QtMediaPlayer::reportedVolume() const { return playback_ ? playback_->volume() : volume_; }

void QtMediaPlayer::setVolume(double volume) {
    // NaN is replaced first because std::clamp would let it through; 1.7 becomes 1 and -0.5
    // becomes 0.
    volume_ = std::clamp(std::isnan(volume) ? 0.0 : volume, 0.0, 1.0);
    if (playback_)
        playback_->setVolume(volume_);
    else
        stateDidChange();
}

bool QtMediaPlayer::reportedMuted() const { return playback_ ? playback_->isMuted() : isMuted_; }

void QtMediaPlayer::setMuted(bool isMuted) {
    isMuted_ = isMuted;
    if (playback_)
        playback_->setMuted(isMuted);
    else
        stateDidChange();
}

}  // namespace media
