#include "Platform/Media/internal/QtMediaPlayer.h"

#include "Platform/Foundation/Clock.h"
#include "Platform/Media/QtMediaBackend.h"
#include "Platform/Media/internal/FrameConversion.h"
#include "Platform/UI/Video/MediaNotifications.h"

#include <QUrl>

#include <algorithm>
#include <cmath>

namespace media {

QtMediaPlayer::QtMediaPlayer() {
    player_.setAudioOutput(&audio_);
    player_.setVideoSink(&sink_);
    QObject::connect(&player_, &QMediaPlayer::playbackStateChanged, &context_, [this] { statusDidChange(); });
    QObject::connect(&player_, &QMediaPlayer::mediaStatusChanged, &context_,
                     [this](QMediaPlayer::MediaStatus status) { mediaStatusChanged(status); });
    QObject::connect(&player_, &QMediaPlayer::errorOccurred, &context_,
                     [this](QMediaPlayer::Error error, const QString&) { errorOccurred(error); });
    QObject::connect(&player_, &QMediaPlayer::positionChanged, &context_, [this] { pendingSeek_.reset(); });
    QObject::connect(&player_, &QMediaPlayer::durationChanged, &context_, [this] { notifyChanged(); });
    QObject::connect(&sink_, &QVideoSink::videoFrameChanged, &context_,
                     [this](const QVideoFrame& frame) { frameArrived(frame); });
}

QtMediaPlayer::~QtMediaPlayer() {
    // No signal may reach this object while its members go away.
    QObject::disconnect(&player_, nullptr, &context_, nullptr);
    QObject::disconnect(&sink_, nullptr, &context_, nullptr);
    player_.stop();
}

void QtMediaPlayer::replaceCurrentItem(std::shared_ptr<ui::MediaItem> item) {
    player_.stop();
    item_ = std::move(item);
    hasFailed_ = false;
    pendingSeek_.reset();
    frame_ = {};
    pendingFrame_.reset();
    player_.setSource(item_ ? QUrl(QString::fromStdString(fileURL(item_->url()))) : QUrl());
    statusDidChange();
    positionDidJump();
}

void QtMediaPlayer::play() {
    if (item_) player_.play();
}

void QtMediaPlayer::pause() { player_.pause(); }

void QtMediaPlayer::seek(ui::MediaTime time) {
    const double seconds = std::max(0.0, time.seconds());
    pendingSeek_ = seconds;
    player_.setPosition(static_cast<qint64>(std::llround(seconds * 1000)));
    positionDidJump();
}

double QtMediaPlayer::currentTime() const {
    if (pendingSeek_) return *pendingSeek_;
    return static_cast<double>(player_.position()) / 1000;
}

double QtMediaPlayer::duration() const { return static_cast<double>(std::max<qint64>(0, player_.duration())) / 1000; }

ui::TimeControlStatus QtMediaPlayer::timeControlStatus() const {
    if (player_.playbackState() != QMediaPlayer::PlayingState) return ui::TimeControlStatus::paused;
    switch (player_.mediaStatus()) {
        case QMediaPlayer::BufferedMedia:
        case QMediaPlayer::EndOfMedia: return ui::TimeControlStatus::playing;
        default: return ui::TimeControlStatus::waitingToPlayAtSpecifiedRate;
    }
}

double QtMediaPlayer::volume() const { return audio_.volume(); }

void QtMediaPlayer::setVolume(double volume) {
    audio_.setVolume(static_cast<float>(std::clamp(std::isnan(volume) ? 0.0 : volume, 0.0, 1.0)));
    notifyChanged();
}

bool QtMediaPlayer::isMuted() const { return audio_.isMuted(); }

void QtMediaPlayer::setMuted(bool isMuted) {
    audio_.setMuted(isMuted);
    notifyChanged();
}

void QtMediaPlayer::mediaStatusChanged(QMediaPlayer::MediaStatus status) {
    statusDidChange();
    if (status == QMediaPlayer::EndOfMedia && item_) {
        const auto item = item_;
        ui::MediaNotifications::post(ui::MediaNotification::didPlayToEnd, item);
    } else if (status == QMediaPlayer::InvalidMedia) {
        errorOccurred(QMediaPlayer::FormatError);
    } else if ((status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia) && !player_.hasAudio() &&
               !player_.hasVideo()) {
        // A damaged file can open without a single track: nothing will ever play.
        player_.stop();
        errorOccurred(QMediaPlayer::FormatError);
    }
}

void QtMediaPlayer::errorOccurred(QMediaPlayer::Error error) {
    if (error == QMediaPlayer::NoError || !item_ || hasFailed_) return;
    hasFailed_ = true;
    const auto item = item_;
    ui::MediaNotifications::post(ui::MediaNotification::failedToPlayToEnd, item);
}

void QtMediaPlayer::frameArrived(const QVideoFrame& frame) {
    // Qt's video sink hands each frame over while its decoding thread waits, and gives up
    // waiting after 300 ms; if that happens while this handler still runs, the thread takes
    // the frame for an error and playback stops for good. So the handler only keeps the frame
    // and converts it once the sink has been released.
    if (!frame.isValid()) return;
    const bool isScheduled = pendingFrame_.has_value();
    pendingFrame_ = PendingFrame{frame, fnd::MainActor::shared().now()};
    if (!isScheduled)
        QMetaObject::invokeMethod(
            &context_, [this] { convertPendingFrame(); }, Qt::QueuedConnection);
}

void QtMediaPlayer::convertPendingFrame() {
    if (!pendingFrame_) return;
    const PendingFrame pending = std::move(*pendingFrame_);
    pendingFrame_.reset();
    auto image = bitmapFromFrame(pending.frame, bitmaps_);
    if (!image) return;
    frame_ = {std::move(image), frame_.number + 1, static_cast<double>(pending.frame.startTime()) / 1e6,
              pending.arrival};
    frameDidChange();
}

}  // namespace media
