#pragma once

#include "Platform/Foundation/Observable.h"
#include "Platform/Foundation/Observed.h"

// The seam between the kit's media views and a source of playback. The audio player and the
// video controls draw what a playback reports and send it three commands; they never talk to
// a media framework. Being observable, a playback redraws the views that show it when one of
// its properties changes.
//
// The contract every playback keeps, and the views rely on:
// - `currentTime()` lies within 0 and `duration()` once the duration is known (clamped with
//   PelyxPlaybackMath::clampedTime);
// - `play()` does nothing while `isAvailable()` is false, and a `play()` after the end of the
//   item starts again from 0;
// - `seek()` moves `currentTime()` to the clamped target at once;
// - `isPlaying()` becomes false when the item reaches its end;
// - nothing starts playing by itself: only `play()` starts playback.
// Times are seconds. Main actor only.
//
// The four properties live here, each observed on its own, so a view that shows only the
// position is evaluated again for a new position and not for a pause; a playback keeps them
// through the protected cells.
class PelyxAudioPlayback : public fnd::Observable {
public:
    bool isPlaying() const { return isPlaying_.get(); }
    double currentTime() const { return currentTime_.get(); }
    // 0 while unknown.
    double duration() const { return duration_.get(); }
    // False when the item cannot be played: the views show their unavailable state.
    bool isAvailable() const { return isAvailable_.get(); }

    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void seek(double time) = 0;

protected:
    // What a playback starts with; it starts paused.
    struct Start {
        double currentTime = 0;
        double duration = 0;
        bool isAvailable = false;
    };
    explicit PelyxAudioPlayback(Start start)
        : currentTime_(*this, start.currentTime),
          duration_(*this, start.duration),
          isAvailable_(*this, start.isAvailable) {}

    fnd::Observed<bool> isPlaying_{*this, false};
    fnd::Observed<double> currentTime_;
    fnd::Observed<double> duration_;
    fnd::Observed<bool> isAvailable_;
};
