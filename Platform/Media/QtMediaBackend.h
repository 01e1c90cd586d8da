#pragma once

// media::QtMediaBackend: the desktop's media backend on Qt Multimedia with GStreamer. Players
// decode and play local files ("file:///...", or plain paths) and streams; audio goes to the
// system's output, or, on a machine without a sound device, to a silent sink that still keeps
// time, so playback runs headless. Video frames are converted once on arrival into bitmaps the
// renderer draws. Property loads open the item in a probe of their own and answer whether it
// plays and how long it is (a missing or damaged file is not playable).
//
// Qt Multimedia itself lives in the media engine library (libpelyx-media-engine.so, beside the
// program), loaded when the first player or load needs it, so a program starts without mapping
// it. Where the library cannot be loaded, the reason is written once to the standard error,
// players keep their item and never play, and every load fails with that reason.
//
//   media::QtMediaBackend backend;                 // needs (or makes) a Qt GUI application
//   ui::MediaBackend::Installation installed(backend);
//
// Everything it reports arrives on the main thread through Qt's event loop, which the host's
// application runs; a program without one runs it with runEventsUntil(). Main thread only.

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "Platform/UI/Video/MediaBackend.h"

namespace media {

class QtMediaBackend final : public ui::MediaBackend {
public:
    QtMediaBackend();
    // With the engine library at `engineLibrary` instead of beside the program.
    explicit QtMediaBackend(std::string engineLibrary);
    ~QtMediaBackend() override;

    std::shared_ptr<ui::MediaPlayer> makePlayer() override;
    std::function<void()> loadProperties(const std::string& url,
                                         std::function<void(ui::MediaLoadResult)> completion) override;

    // How long a property load may take before it fails (default 10 s).
    void setLoadTimeout(std::chrono::milliseconds timeout) { loadTimeout_ = timeout; }

private:
    std::string engineLibrary_;
    std::chrono::milliseconds loadTimeout_{10000};
};

// Runs Qt's events and the main actor's jobs until `isDone` (checked between rounds) or
// `timeout` of real time; true when done. For tests, benchmarks and tools without a host
// application.
bool runEventsUntil(const std::function<bool()>& isDone, std::chrono::milliseconds timeout);

// A "file://" URL of a local path (absolute or relative to the current folder).
std::string fileURL(const std::string& path);

}  // namespace media
