#include "Platform/Media/Engine/QtPlayback.h"

#include <QUrl>
#include <algorithm>
#include <cmath>

namespace media {

QtPlayback::QtPlayback(PlaybackEvents events) : events_(std::move(events)) {
    player_.setAudioOutput(&audio_);
    player_.setVideoSink(&sink_);
    QObject::connect(&player_, &QMediaPlayer::playbackStateChanged, &context_, [this] { events_.statusChanged(); });
    QObject::connect(&player_, &QMediaPlayer::mediaStatusChanged, &context_,
                     [this](QMediaPlayer::MediaStatus status) { mediaStatusChanged(status); });
    QObject::connect(&player_, &QMediaPlayer::errorOccurred, &context_,
                     [this](QMediaPlayer::Error error, const QString&) { errorOccurred(error); });
    // A position the engine queued before a seek can arrive after it (the end of a tone just replayed from
    // zero): only a position near the one asked for says the seek was done.
    QObject::connect(&player_, &QMediaPlayer::positionChanged, &context_, [this](qint64 milliseconds) {
        if (pendingSeek_ && std::abs(static_cast<double>(milliseconds) / 1000 - *pendingSeek_) <= seekTolerance)
            pendingSeek_.reset();
    });
    QObject::connect(&player_, &QMediaPlayer::durationChanged, &context_, [this] { events_.changed(); });
    QObject::connect(&sink_, &QVideoSink::videoFrameChanged, &context_,
                     [this](const QVideoFrame& frame) { frameArrived(frame); });
}

QtPlayback::~QtPlayback() {
    // No signal may reach this object while its members go away.
    QObject::disconnect(&player_, nullptr, &context_, nullptr);
    QObject::disconnect(&sink_, nullptr, &context_, nullptr);
    player_.stop();
}

void QtPlayback::stop() { player_.stop(); }

void QtPlayback::setSource(const std::string& url) {
    hasSource_ = !url.empty();
    hasFailed_ = false;
    pendingSeek_.reset();
    pendingFrame_.reset();
    player_.setSource(hasSource_ ? QUrl(QString::fromStdString(url)) : QUrl());
}

void QtPlayback::play() {
    if (hasSource_) player_.play();
}

void QtPlayback::pause() { player_.pause(); }

void QtPlayback::setPosition(double seconds) {
    pendingSeek_ = seconds;
    player_.setPosition(static_cast<qint64>(std::llround(seconds * 1000)));
}

double QtPlayback::position() const {
    if (pendingSeek_) return *pendingSeek_;
    return static_cast<double>(player_.position()) / 1000;
}

double QtPlayback::duration() const { return static_cast<double>(std::max<qint64>(0, player_.duration())) / 1000; }

ui::TimeControlStatus QtPlayback::timeControlStatus() const {
    if (player_.playbackState() != QMediaPlayer::PlayingState) return ui::TimeControlStatus::paused;
    switch (player_.mediaStatus()) {
        case QMediaPlayer::BufferedMedia:
        case QMediaPlayer::EndOfMedia: return ui::TimeControlStatus::playing;
        default: return ui::TimeControlStatus::waitingToPlayAtSpecifiedRate;
    }
}

double QtPlayback::volume() const { return audio_.volume(); }

void QtPlayback::setVolume(double volume) {
    audio_.setVolume(static_cast<float>(volume));
    events_.changed();
}

bool QtPlayback::isMuted() const { return audio_.isMuted(); }

void QtPlayback::setMuted(bool isMuted) {
    audio_.setMuted(isMuted);
    events_.changed();
}

void QtPlayback::mediaStatusChanged(QMediaPlayer::MediaStatus status) {
    events_.statusChanged();
    if (status == QMediaPlayer::EndOfMedia && hasSource_) {
        events_.reachedEnd();
    } else if (status == QMediaPlayer::InvalidMedia) {
        errorOccurred(QMediaPlayer::FormatError);
    } else if ((status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia) && !player_.hasAudio() &&
               !player_.hasVideo()) {
        // A damaged file can open without a single track: nothing will ever play.
        player_.stop();
        errorOccurred(QMediaPlayer::FormatError);
    }
}

void QtPlayback::errorOccurred(QMediaPlayer::Error error) {
    if (error == QMediaPlayer::NoError || !hasSource_ || hasFailed_) return;
    hasFailed_ = true;
    events_.failed();
}

void QtPlayback::frameArrived(const QVideoFrame& frame) {
    // Qt's video sink hands each frame over while its decoding thread waits, and gives up
    // waiting after 300 ms; if that happens while this handler still runs, the thread takes
    // the frame for an error and playback stops for good. So the handler only keeps the frame
    // and converts it once the sink has been released.
    if (!frame.isValid()) return;
    const bool isScheduled = pendingFrame_.has_value();
    pendingFrame_ = PendingFrame{frame, events_.now()};
    if (!isScheduled)
        QMetaObject::invokeMethod(
            &context_, [this] { convertPendingFrame(); }, Qt::QueuedConnection);
}

void QtPlayback::convertPendingFrame() {
    if (!pendingFrame_) return;
    const PendingFrame pending = std::move(*pendingFrame_);
    pendingFrame_.reset();
    auto image = bitmapFromFrame(pending.frame, bitmaps_);
    if (!image) return;
    events_.frameArrived(std::move(image), static_cast<double>(pending.frame.startTime()) / 1e6, pending.arrival);
}

}  // namespace media
