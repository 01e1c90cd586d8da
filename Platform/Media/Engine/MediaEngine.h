#pragma once

// media::MediaEngine: the part of the media backend that runs on Qt Multimedia, built as a
// library of its own that the backend loads when the first player or property load asks for
// it. Qt Multimedia brings the sound server's client, its codecs and Qt's network library (two
// dozen libraries in all), which a program that never plays anything need not map and relocate
// as it starts. So this interface speaks in types that need neither Qt nor the view layer's
// code: the library links against Qt alone, and reports back through the callbacks it is given.
//
// The library exports one C function, `mediaEngineEntry` (see MediaEngineEntry), returning the
// process's engine. Everything runs on the main thread; callbacks arrive from Qt's event loop.

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "Platform/Foundation/Clock.h"
#include "Platform/UI/Bitmap.h"
#include "Platform/UI/Video/MediaBackend.h"
#include "Platform/UI/Video/MediaPlayer.h"

namespace media {

// What a playback tells its owner.
struct PlaybackEvents {
    // The playback state or the media's status changed.
    std::function<void()> statusChanged;
    // The length, volume or muting changed.
    std::function<void()> changed;
    // The source played to its end.
    std::function<void()> reachedEnd;
    // The source cannot play (missing, damaged, unsupported); told once a source.
    std::function<void()> failed;
    // A decoded frame: its picture, its time in the media (seconds) and when it arrived.
    std::function<void(std::shared_ptr<const ui::Bitmap>, double, fnd::Instant)> frameArrived;
    // The main actor's clock, which stamps frames as they arrive.
    std::function<fnd::Instant()> now;
};

// One Qt media player with its audio output and video sink.
class Playback {
public:
    virtual ~Playback() = default;
    // Opens `url` (a "file://" or stream URL; empty for none) at position 0; stop() first.
    virtual void setSource(const std::string& url) = 0;
    virtual void stop() = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    // Seconds, from 0; the media follows asynchronously, position() answers at once.
    virtual void setPosition(double seconds) = 0;
    virtual double position() const = 0;
    virtual double duration() const = 0;
    virtual ui::TimeControlStatus timeControlStatus() const = 0;
    virtual double volume() const = 0;
    virtual void setVolume(double volume) = 0;  // 0...1
    virtual bool isMuted() const = 0;
    virtual void setMuted(bool isMuted) = 0;
};

class MediaEngine {
public:
    virtual ~MediaEngine() = default;
    virtual std::unique_ptr<Playback> makePlayback(PlaybackEvents events) = 0;
    // Opens `url` in a probe and calls `completion` once, later, with whether it plays and how
    // long it is; the returned function cancels.
    virtual std::function<void()> loadProperties(const std::string& url, std::chrono::milliseconds timeout,
                                                 std::function<void(ui::MediaLoadResult)> completion) = 0;
};

// The library's entry: its engine, made on the first call and kept for the process.
using MediaEngineEntry = MediaEngine* (*)();
inline constexpr const char* mediaEngineEntryName = "mediaEngineEntry";
// The library's file name, looked for beside the program.
inline constexpr const char* mediaEngineLibraryName = "libpelyx-media-engine.so";

}  // namespace media
