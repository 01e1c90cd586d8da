/*
 * Keeps the observed playback properties in step with a media player and passes commands on to it.
 * Position, playing state, end and failure arrive through callbacks that hold the playback weakly,
 * while availability and duration come from an asynchronous load started at creation and at each
 * item swap. The end of an item leaves a flag that makes the next play() rewind; seeking or
 * swapping the item clears it.
 */
#include "DODivadMedia/PelyxAVAudioPlayback.h"

#include <algorithm>
#include <cmath>

#include "DODivadMedia/PelyxPlaybackMath.h"
#include "Platform/Foundation/MainActor.h"
#include "Platform/UI/Video/MediaBackend.h"
#include "Platform/UI/Video/MediaItem.h"

namespace {

// The arguments are taken by value because the coroutine outlives the call that started it. The
// playback is locked only after the load, so a pending load does not keep it alive.
fnd::Task loadProperties(std::weak_ptr<PelyxAVAudioPlayback> weakPlayback, std::string url,
                         std::function<void(PelyxAVAudioPlayback&, const ui::MediaLoadResult&)> apply) {
    ui::MediaLoadResult loaded = co_await ui::loadMediaProperties(url);
    // Checked after the wait, so a load cancelled meanwhile cannot apply the old item's properties
    // to its successor.
    const bool cancelled = co_await fnd::isCancelled();
    if (cancelled) co_return;
    if (auto playback = weakPlayback.lock()) apply(*playback, loaded);
}

}  // namespace

std::shared_ptr<PelyxAVAudioPlayback> PelyxAVAudioPlayback::make(std::shared_ptr<ui::MediaPlayer> player,
                                                                 double updateInterval) {
    std::shared_ptr<PelyxAVAudioPlayback> playback(new PelyxAVAudioPlayback(std::move(player)));
    // This cannot move into the constructor: weak_from_this() yields an empty pointer until a
    // shared_ptr owns the object.
    playback->installObservers(updateInterval);
    playback->loadAsset();
    return playback;
}

std::shared_ptr<PelyxAVAudioPlayback> PelyxAVAudioPlayback::make(const std::string& url, double updateInterval) {
    return make(ui::MediaPlayer::make(ui::MediaItem::make(url)), updateInterval);
}

PelyxAVAudioPlayback::PelyxAVAudioPlayback(std::shared_ptr<ui::MediaPlayer> player)
    : PelyxAudioPlayback({}), player_(std::move(player)) {}

// The player is shared and may outlive this object, so the observers are taken off it here.
PelyxAVAudioPlayback::~PelyxAVAudioPlayback() {
    loadTask_.cancel();
    if (statusObservation_) player_->removeStatusObserver(*statusObservation_);
    if (timeObserver_) player_->removeTimeObserver(*timeObserver_);
    for (const auto token : notificationTokens_) ui::MediaNotifications::removeObserver(token);
}

void PelyxAVAudioPlayback::installObservers(double updateInterval) {
    const std::weak_ptr<PelyxAVAudioPlayback> weak = weak_from_this();
    timeObserver_ = player_->addPeriodicTimeObserver(std::max(0.05, updateInterval), [weak](double seconds) {
        const auto playback = weak.lock();
        if (!playback || !std::isfinite(seconds)) return;
        // While the duration is unknown the position still moves, unclamped above.
        const double position = playback->duration() > 0 ? PelyxPlaybackMath::clampedTime(seconds, playback->duration())
                                                         : std::max(seconds, 0.0);
        playback->currentTime_.set(position);
    });
    statusObservation_ = player_->observeTimeControlStatus(
        [weak](ui::TimeControlStatus status) {
            // The status is handed to the main actor instead of being set in the callback, and the
            // playback is locked only when the posted work runs.
            fnd::MainActor::shared().post([weak, status] {
                if (const auto playback = weak.lock())
                    playback->isPlaying_.set(status != ui::TimeControlStatus::paused);
            });
        },
        true);
    notificationTokens_.push_back(ui::MediaNotifications::addObserver(
        ui::MediaNotification::didPlayToEnd, [weak](const std::shared_ptr<ui::MediaItem>& item) {
            const auto playback = weak.lock();
            // The observer is not registered for one item, so ends of other players' items, or of
            // one already swapped out, are filtered here.
            if (!playback || !item || item != playback->player_->currentItem()) return;
            playback->player_->pause();
            playback->reachedEnd_ = true;
            // The last periodic report can fall short of the end, so the position is put on the
            // duration explicitly.
            if (playback->duration() > 0) playback->currentTime_.set(playback->duration());
        }));
    notificationTokens_.push_back(ui::MediaNotifications::addObserver(
        ui::MediaNotification::failedToPlayToEnd, [weak](const std::shared_ptr<ui::MediaItem>& item) {
            const auto playback = weak.lock();
            if (!playback || !item || item != playback->player_->currentItem()) return;
            playback->player_->pause();
            playback->isAvailable_.set(false);
        }));
}

void PelyxAVAudioPlayback::loadAsset() {
    // Cancelling comes before the check for an item, so that after a swap to none the old load
    // cannot make the playback available again.
    loadTask_.cancel();
    const auto item = player_->currentItem();
    if (!item) {
        isAvailable_.set(false);
        return;
    }
    loadTask_ = loadProperties(weak_from_this(), item->url(),
                               [](PelyxAVAudioPlayback& playback, const ui::MediaLoadResult& loaded) {
                                   if (loaded.ok()) {
                                       playback.isAvailable_.set(loaded->isPlayable);
                                       playback.duration_.set(PelyxPlaybackMath::sanitizedDuration(loaded->duration));
                                   } else {
                                       playback.isAvailable_.set(false);
                                       playback.duration_.set(0.0);
                                   }
                               });
}

void PelyxAVAudioPlayback::play() {
    if (!isAvailable()) return;
    if (reachedEnd_) {
        reachedEnd_ = false;
        // The position is set at once, so views show 0 without waiting for the next time report.
        currentTime_.set(0.0);
        player_->seek(ui::MediaTime::fromSeconds(0));
    }
    player_->play();
}

void PelyxAVAudioPlayback::pause() { player_->pause(); }

void PelyxAVAudioPlayback::seek(double time) {
    if (!isAvailable()) return;
    const double target = PelyxPlaybackMath::clampedTime(time, duration());
    // Without this, a play() after seeking back from the end would jump to 0 instead of going on
    // from the target.
    reachedEnd_ = false;
    currentTime_.set(target);
    player_->seek(ui::MediaTime::fromSeconds(target, 600));
}

void PelyxAVAudioPlayback::replaceItem(const std::optional<std::string>& url) {
    player_->pause();
    player_->replaceCurrentItem(url ? ui::MediaItem::make(*url) : nullptr);
    // The resets come before loadAsset(), whose result then fills in the new duration.
    currentTime_.set(0.0);
    duration_.set(0.0);
    reachedEnd_ = false;
    loadAsset();
}
