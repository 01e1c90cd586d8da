#pragma once

#include "Platform/Foundation/Clock.h"
#include "Platform/Media/internal/FrameConversion.h"
#include "Platform/UI/Video/MediaItem.h"
#include "Platform/UI/Video/MediaPlayer.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QObject>
#include <QVideoFrame>
#include <QVideoSink>

#include <memory>
#include <optional>

namespace media {

// A ui::MediaPlayer on QMediaPlayer: its state and media status make the time-control status,
// its end and errors become the item notices, and its video sink's frames become bitmaps.
class QtMediaPlayer final : public ui::MediaPlayer {
public:
    QtMediaPlayer();
    ~QtMediaPlayer() override;

    std::shared_ptr<ui::MediaItem> currentItem() const override { return item_; }
    void replaceCurrentItem(std::shared_ptr<ui::MediaItem> item) override;
    void play() override;
    void pause() override;
    void seek(ui::MediaTime time) override;
    double currentTime() const override;
    double duration() const override;
    ui::TimeControlStatus timeControlStatus() const override;
    double volume() const override;
    void setVolume(double volume) override;
    bool isMuted() const override;
    void setMuted(bool isMuted) override;
    ui::VideoFrame currentFrame() const override { return frame_; }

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

    QObject context_;
    QMediaPlayer player_;
    QAudioOutput audio_;
    QVideoSink sink_;
    std::shared_ptr<ui::MediaItem> item_;
    std::optional<double> pendingSeek_;
    bool hasFailed_ = false;
    ui::VideoFrame frame_;
    std::optional<PendingFrame> pendingFrame_;
    FrameBitmaps bitmaps_;
};

}  // namespace media
