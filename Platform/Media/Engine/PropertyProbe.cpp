/*
 * Loads a URL in a muted player just far enough to learn whether it has a track and how long it
 * is, then reports once. A run begins in start(), which takes an idle probe or makes one. From
 * there the player's signals and two timers race, and whichever reaches finish() first settles the
 * run through the shared done flag. finish() then puts the probe back in the idle list for a later
 * start().
 */
#include "Platform/Media/Engine/PropertyProbe.h"

#include <QUrl>
#include <vector>

namespace media {

namespace {

// Idle probes, reused: destroying a player while GStreamer winds its pipeline down can leave
// the next pipeline without its error messages, so finished probes wait here instead.
std::vector<PropertyProbe*>& idleProbes() {
    static std::vector<PropertyProbe*> probes;
    return probes;
}

}  // namespace

std::function<void()> PropertyProbe::start(const std::string& url, std::chrono::milliseconds timeout,
                                           std::function<void(ui::MediaLoadResult)> completion) {
    PropertyProbe* probe = nullptr;
    if (idleProbes().empty()) {
        probe = new PropertyProbe();
    } else {
        probe = idleProbes().back();
        idleProbes().pop_back();
    }
    probe->completion_ = std::move(completion);
    // A new flag for each run: a cancel function left over from an earlier run holds the old one,
    // so it cannot stop the load that now uses this probe.
    probe->isDone_ = std::make_shared<bool>(false);
    probe->isLoaded_ = false;
    probe->timeout_.start(timeout);
    // Answers always come from the event loop, never from inside this call.
    probe->player_.setSource(QUrl(QString::fromStdString(url)));
    // Held weakly, so once a later run replaces the flag, lock() gives null and the old cancel
    // function does nothing.
    std::weak_ptr<bool> done = probe->isDone_;
    return [probe, done] {
        const auto isDone = done.lock();
        if (!isDone || *isDone) return;
        probe->finish(std::nullopt);
    };
}

PropertyProbe::PropertyProbe() {
    timeout_.setSingleShot(true);
    audio_.setMuted(true);
    player_.setAudioOutput(&audio_);
    connect(&player_, &QMediaPlayer::mediaStatusChanged, this,
            [this](QMediaPlayer::MediaStatus status) { statusChanged(status); });
    connect(&player_, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString& message) {
        finish(ui::MediaLoadError{message.isEmpty() ? "The media could not be opened" : message.toStdString()});
    });
    connect(&timeout_, &QTimer::timeout, this,
            [this] { finish(ui::MediaLoadError{"The media did not load in time"}); });
    // A length reported before the media has loaded is ignored here; statusChanged() reads it from
    // the player when the load is announced.
    connect(&player_, &QMediaPlayer::durationChanged, this, [this] {
        if (isLoaded_) answer();
    });
    grace_.setSingleShot(true);
    connect(&grace_, &QTimer::timeout, this, [this] { answer(); });
}

// Reads the player as it stands: 2500 ms becomes 2.5 seconds, and an unknown length becomes 0.
// Without a track the result is still properties, not an error.
void PropertyProbe::answer() {
    const bool hasTrack = player_.hasAudio() || player_.hasVideo();
    const qint64 milliseconds = player_.duration();
    finish(ui::MediaProperties{hasTrack, milliseconds > 0 ? static_cast<double>(milliseconds) / 1000 : 0});
}

void PropertyProbe::statusChanged(QMediaPlayer::MediaStatus status) {
    switch (status) {
        case QMediaPlayer::LoadedMedia:
        case QMediaPlayer::BufferedMedia:
            // The length may follow the status: wait a moment for it (a live stream has none).
            isLoaded_ = true;
            if (player_.duration() > 0 || !(player_.hasAudio() || player_.hasVideo()))
                answer();
            else if (!grace_.isActive())
                grace_.start(500);
            break;
        case QMediaPlayer::InvalidMedia:
            finish(ui::MediaLoadError{"The media is damaged or of an unknown kind"});
            break;
        default: break;
    }
}

void PropertyProbe::finish(std::optional<ui::MediaLoadResult> result) {
    if (*isDone_) return;
    *isDone_ = true;
    timeout_.stop();
    grace_.stop();
    // Moved out before the probe goes idle, because the completion may start another load that
    // takes this very probe and sets completion_ anew.
    auto completion = std::move(completion_);
    completion_ = nullptr;
    // Signals raised by clearing the source find the flag already set and end at the check above.
    player_.setSource(QUrl());
    idleProbes().push_back(this);
    if (result) completion(std::move(*result));
}

}  // namespace media
