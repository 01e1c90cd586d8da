#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DODivadMedia/PelyxAudioPlayback.h"
#include "Platform/Foundation/Observed.h"
#include "Platform/Foundation/Task.h"
#include "Platform/UI/Video/MediaNotifications.h"
#include "Platform/UI/Video/MediaPlayer.h"

// The kit's playback of a real item, on the platform's media player (ui::MediaPlayer: the Qt
// Multimedia backend in the application).
//
//   auto playback = PelyxAVAudioPlayback::make("file:///home/me/episode.m4a");
//   PelyxAudioPlayer(playback, {.title = "Episode 12"})
//
// Right after creation the playback is unavailable with duration 0 until the item's properties
// have loaded; then `isAvailable()` says whether it plays and `duration()` how long it is. The
// position follows the player's periodic time reports, `isPlaying()` its time-control status
// (waiting to play counts as playing). At the item's end the player pauses on the duration;
// the next `play()` starts from 0, unless a `seek()` came first. An item that cannot be
// played, whose properties fail to load or that fails while playing makes the playback
// unavailable: `play()` and `seek()` are then ignored (`pause()` still reaches the player),
// until `replaceItem()` brings one that plays. No operation reports an error.
//
// Made through `make` (it observes its player with weak references to itself, so none of
// them keeps it alive). Main actor only.
class PelyxAVAudioPlayback final : public PelyxAudioPlayback,
                                   public std::enable_shared_from_this<PelyxAVAudioPlayback> {
public:
    // The update interval is floored at 0.05 s.
    static std::shared_ptr<PelyxAVAudioPlayback> make(std::shared_ptr<ui::MediaPlayer> player,
                                                      double updateInterval = 0.25);
    // A player of the current media backend on an item of `url`.
    static std::shared_ptr<PelyxAVAudioPlayback> make(const std::string& url, double updateInterval = 0.25);
    ~PelyxAVAudioPlayback() override;

    void play() override;
    void pause() override;
    void seek(double time) override;

    // Swaps the item (none: unavailable at once); position and duration go back to 0 and the
    // new item's properties load (a load still running for the old item is dropped).
    void replaceItem(const std::optional<std::string>& url);

    // The owner's choice whether playback may resume after an interruption
    // (PelyxAudioInterruptionPolicy); the kit itself never reads it.
    bool resumesAfterInterruption() const { return resumesAfterInterruption_.get(); }
    void setResumesAfterInterruption(bool resumes) { resumesAfterInterruption_.set(resumes); }

    const std::shared_ptr<ui::MediaPlayer>& player() const { return player_; }

private:
    explicit PelyxAVAudioPlayback(std::shared_ptr<ui::MediaPlayer> player);
    void installObservers(double updateInterval);
    void loadAsset();

    fnd::Observed<bool> resumesAfterInterruption_{*this, true};
    std::shared_ptr<ui::MediaPlayer> player_;
    std::optional<ui::MediaPlayer::ObserverID> timeObserver_;
    std::optional<ui::MediaPlayer::ObserverID> statusObservation_;
    std::vector<ui::MediaNotifications::ObserverID> notificationTokens_;
    fnd::Task loadTask_;
    bool reachedEnd_ = false;
};
