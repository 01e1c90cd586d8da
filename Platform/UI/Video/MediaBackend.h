#pragma once

// ui::MediaBackend: where players come from and how an item's properties are loaded. The
// application and the tests that play real media install the Qt Multimedia backend
// (Platform/Media); without one, the built-in unavailable backend makes players that play
// nothing and answers every load with an error, so views show their unavailable state.
//
//   media::QtMediaBackend backend;
//   ui::MediaBackend::Installation installed(backend);
//
// Loading an item's properties is asynchronous; inside a task:
//   auto loaded = co_await ui::loadMediaProperties(item->url());
//   if (co_await fnd::isCancelled()) co_return;          // a cancelled check writes nothing
//   if (loaded) use(loaded->isPlayable, loaded->duration);
// Main actor only.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Foundation/Result.h"
#include "Platform/Foundation/Task.h"

namespace ui {

class MediaPlayer;

// What loading an item tells: whether it can be played, and its length in seconds (0 when
// unknown, for example a live stream).
struct MediaProperties {
    bool isPlayable = false;
    double duration = 0;
    friend bool operator==(const MediaProperties&, const MediaProperties&) = default;
};

// Why a load failed (missing file, unreadable data, no backend), in words for logs and tests.
struct MediaLoadError {
    std::string message;
    friend bool operator==(const MediaLoadError&, const MediaLoadError&) = default;
};

using MediaLoadResult = fnd::Result<MediaProperties, MediaLoadError>;

class MediaBackend {
public:
    virtual ~MediaBackend() = default;

    virtual std::shared_ptr<MediaPlayer> makePlayer() = 0;
    // Loads the properties of `url` and calls `completion` once, later, on the main actor
    // (never inside this call). The returned function cancels: after it, `completion` is not
    // called.
    virtual std::function<void()> loadProperties(const std::string& url,
                                                 std::function<void(MediaLoadResult)> completion) = 0;

    // The installed backend, or the unavailable one.
    static MediaBackend& current();

    // Makes `backend` current until destroyed (then the one before comes back).
    class Installation {
    public:
        explicit Installation(MediaBackend& backend);
        ~Installation();
        Installation(const Installation&) = delete;
        Installation& operator=(const Installation&) = delete;

    private:
        MediaBackend* previous_;
    };
};

// co_await ui::loadMediaProperties(url) in a fnd::Task: the load's result on the main actor.
// A task cancelled meanwhile still resumes with the result: check fnd::isCancelled().
class MediaLoadAwaiter {
public:
    explicit MediaLoadAwaiter(std::string url) : url_(std::move(url)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<fnd::TaskPromise> handle);
    MediaLoadResult await_resume() { return std::move(*result_->value); }

private:
    struct Shared {
        std::optional<MediaLoadResult> value;
    };
    std::string url_;
    std::shared_ptr<Shared> result_ = std::make_shared<Shared>();
};
inline MediaLoadAwaiter loadMediaProperties(std::string url) { return MediaLoadAwaiter(std::move(url)); }

}  // namespace ui
