/*
 * Keeps the current media backend in one static pointer that installations swap and restore, and
 * turns a backend's completion callback into the resumption of a suspended task.
 */
#include "Platform/UI/Video/MediaBackend.h"

#include "Platform/Foundation/MainActor.h"
#include "Platform/UI/Video/internal/UnavailableMediaBackend.h"

namespace ui {
namespace {

MediaBackend*& installed() {
    static MediaBackend* backend = nullptr;
    return backend;
}

}  // namespace

MediaBackend& MediaBackend::current() {
    if (MediaBackend* backend = installed()) return *backend;
    static detail::UnavailableMediaBackend unavailable;
    return unavailable;
}

// The old pointer is saved before the slot is overwritten; nested installations must end in
// reverse order to restore correctly.
MediaBackend::Installation::Installation(MediaBackend& backend) : previous_(installed()) { installed() = &backend; }

MediaBackend::Installation::~Installation() { installed() = previous_; }

void MediaLoadAwaiter::await_suspend(std::coroutine_handle<fnd::TaskPromise> handle) {
    auto state = fnd::detail::stateOf(handle);
    const auto ticket = fnd::detail::suspendTask(state);
    MediaBackend::current().loadProperties(url_, [state, ticket, result = result_](MediaLoadResult loaded) {
        // Stored before resuming, because await_resume() dereferences the value.
        result->value.emplace(std::move(loaded));
        fnd::detail::resumeIfWaiting(state, ticket);
    });
}

}  // namespace ui
