#pragma once

#include "Platform/Foundation/Observable.h"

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
class PelyxAudioPlayback : public fnd::Observable {
public:
    virtual bool isPlaying() const = 0;
    virtual double currentTime() const = 0;
    // 0 while unknown.
    virtual double duration() const = 0;
    // False when the item cannot be played: the views show their unavailable state.
    virtual bool isAvailable() const = 0;

    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void seek(double time) = 0;
};
