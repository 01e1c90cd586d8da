#pragma once

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QObject>
#include <QVideoFrame>
#include <QVideoSink>
#include <optional>

#include "Platform/Media/Engine/FrameConversion.h"
#include "Platform/Media/Engine/MediaEngine.h"

namespace media {

// A playback on QMediaPlayer: its state and media status make the time-control status, its end
// and errors become events, and its video sink's frames become bitmaps.
class QtPlayback final : public Playback {
public:
    explicit QtPlayback(PlaybackEvents events);
    ~QtPlayback() override;

    void setSource(const std::string& url) override;
    void stop() override;
    void play() override;
    void pause() override;
    void setPosition(double seconds) override;
    double position() const override;
    double duration() const override;
    ui::TimeControlStatus timeControlStatus() const override;
    double volume() const override;
    void setVolume(double volume) override;
    bool isMuted() const override;
    void setMuted(bool isMuted) override;

private:
    void mediaStatusChanged(QMediaPlayer::MediaStatus status);
    void errorOccurred(QMediaPlayer::Error error);
    void frameArrived(const QVideoFrame& frame);
    void convertPendingFrame();

    // The newest frame from the sink, not yet converted, and when it arrived.
    struct PendingFrame {
        QVideoFrame frame;
        fnd::Instant arrival;
    };

    // How far from the position asked for a reported one may land for the seek to count as done: the
    // engine reports every few tenths of a second while playing on.
    static constexpr double seekTolerance = 0.5;

    PlaybackEvents events_;
    QObject context_;
    QMediaPlayer player_;
    QAudioOutput audio_;
    QVideoSink sink_;
    bool hasSource_ = false;
    std::optional<double> pendingSeek_;
    bool hasFailed_ = false;
    std::optional<PendingFrame> pendingFrame_;
    FrameBitmaps bitmaps_;
};

}  // namespace media
