/*
 * Turns a backend's reports into calls to time and status observers. A backend updates its own
 * state first and then calls statusDidChange or positionDidJump, since both read the new values
 * back through the getters. Timers exist only while the status is not paused, and crossing that
 * boundary arms or drops them all.
 */
#include "Platform/UI/Video/MediaPlayer.h"

#include <algorithm>
#include <vector>

#include "Platform/UI/Video/MediaBackend.h"

namespace ui {

MediaPlayer::~MediaPlayer() {
    for (auto& [id, entry] : timeObservers_) entry.timer.cancel();
}

std::shared_ptr<MediaPlayer> MediaPlayer::make(std::shared_ptr<MediaItem> item) {
    auto player = MediaBackend::current().makePlayer();
    if (item) player->replaceCurrentItem(std::move(item));
    return player;
}

MediaPlayer::ObserverID MediaPlayer::addPeriodicTimeObserver(double interval, std::function<void(double)> observer) {
    const ObserverID id = ++nextID_;
    // An interval of 0.01 becomes 0.05; 0.25 stays as it is.
    timeObservers_[id] = {
        std::max(0.05, interval), std::make_shared<std::function<void(double)>>(std::move(observer)), {}};
    // Re-arms every timer, so the intervals of observers already registered start over too.
    armTimers();
    return id;
}

void MediaPlayer::removeTimeObserver(ObserverID id) {
    const auto found = timeObservers_.find(id);
    if (found == timeObservers_.end()) return;
    found->second.timer.cancel();
    timeObservers_.erase(found);
}

MediaPlayer::ObserverID MediaPlayer::observeTimeControlStatus(std::function<void(TimeControlStatus)> observer,
                                                              bool initial) {
    const ObserverID id = ++nextID_;
    auto shared = std::make_shared<std::function<void(TimeControlStatus)>>(std::move(observer));
    statusObservers_[id] = shared;
    // Runs before the id is returned, so the observer cannot yet remove itself by id in this first
    // call.
    if (initial) (*shared)(timeControlStatus());
    return id;
}

void MediaPlayer::removeStatusObserver(ObserverID id) { statusObservers_.erase(id); }

void MediaPlayer::statusDidChange() {
    const TimeControlStatus status = timeControlStatus();
    // Backends may report the same status repeatedly; only a real change gets past here.
    if (status == lastStatus_) return;
    const bool wasRunning = lastStatus_ != TimeControlStatus::paused;
    // Stored before any observer runs, so a status change made from inside one is compared with
    // the new status.
    lastStatus_ = status;
    stateDidChange();
    // Copies: an observer may remove itself.
    const auto observers = statusObservers_;
    for (const auto& [id, observer] : observers)
        if (statusObservers_.contains(id)) (*observer)(status);
    // From playing to waiting both sides count as running, so timers keep their rhythm; from
    // paused to playing they are armed and time observers hear the position once.
    if (wasRunning != (status != TimeControlStatus::paused)) {
        armTimers();
        notifyTimeObservers();
    }
}

void MediaPlayer::positionDidJump() {
    stateDidChange();
    notifyTimeObservers();
}

void MediaPlayer::notifyTimeObservers() {
    // Read once, so all observers of this round get the same position even if one of them seeks.
    const double now = currentTime();
    std::vector<std::pair<ObserverID, std::shared_ptr<std::function<void(double)>>>> observers;
    for (const auto& [id, entry] : timeObservers_) observers.emplace_back(id, entry.observer);
    for (const auto& [id, observer] : observers)
        if (timeObservers_.contains(id)) (*observer)(now);
}

void MediaPlayer::armTimers() {
    const bool isRunning = timeControlStatus() != TimeControlStatus::paused;
    for (auto& [id, entry] : timeObservers_) {
        entry.timer.cancel();
        entry.timer = {};
        if (!isRunning) continue;
        // The timer callback holds a bare `this`. The token dies with the player, and a callback
        // that still runs afterwards sees it expired and returns before touching any member.
        std::weak_ptr<int> alive = lifetime_;
        const ObserverID observerID = id;
        entry.timer = fnd::MainActor::shared().postEvery(fnd::seconds(entry.interval), [this, alive, observerID] {
            if (alive.expired()) return;
            const auto found = timeObservers_.find(observerID);
            if (found != timeObservers_.end()) {
                // Holds the callable through the call, because the observer may erase its own
                // entry.
                auto observer = found->second.observer;
                (*observer)(currentTime());
            }
        });
    }
}

}  // namespace ui
