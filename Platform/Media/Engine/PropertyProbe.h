#pragma once

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/UI/Video/MediaBackend.h"

namespace media {

// Opens one URL ("file:///..." for a file) in a muted player of its own and answers once:
// playable with its duration when the media loads with an audio or video track, else an error
// (missing, damaged, unsupported, or no answer within the timeout). Finished and cancelled
// probes are kept for the next load.
class PropertyProbe : public QObject {
public:
    static std::function<void()> start(const std::string& url, std::chrono::milliseconds timeout,
                                       std::function<void(ui::MediaLoadResult)> completion);

private:
    PropertyProbe();
    // Answers with `result` (nothing when cancelled) and goes back to the idle probes.
    void finish(std::optional<ui::MediaLoadResult> result);
    void statusChanged(QMediaPlayer::MediaStatus status);
    void answer();

    QMediaPlayer player_;
    // GStreamer stops an audio-only item that has nowhere to go; this output stays muted.
    QAudioOutput audio_;
    QTimer timeout_;
    QTimer grace_;
    bool isLoaded_ = false;
    std::function<void(ui::MediaLoadResult)> completion_;
    std::shared_ptr<bool> isDone_ = std::make_shared<bool>(false);
};

}  // namespace media
