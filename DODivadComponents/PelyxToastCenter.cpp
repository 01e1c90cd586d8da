/*
 * Keeps a bounded list of visible toasts beside a map of expiry timers, both keyed by toast id.
 * Showing a toast cancels the id's old timer, replaces or appends the toast, trims the list,
 * announces the toast and, if it has a duration, starts a new timer. Dismissal, actions, trimming
 * and expiry each remove the toast and its timer entry together. List changes go through `modify`,
 * whose callback reports whether anything changed.
 */
#include "DODivadComponents/PelyxToastCenter.h"

#include <algorithm>
#include <iterator>

#include "Platform/UI/Accessibility.h"

PelyxToastCenter::Sleep PelyxToastCenter::defaultSleep() {
    return [](fnd::Duration duration) { return PelyxToastSleep::waiting(duration); };
}

PelyxToastCenter::Announce PelyxToastCenter::defaultAnnounce() {
    return [](const std::string& text) { ui::announce(text); };
}

PelyxToastCenter::PelyxToastCenter(int capacity, Sleep sleep, Announce announce)
    : capacity_(std::max(capacity, 1)), sleep_(std::move(sleep)), announce_(std::move(announce)) {}

std::string PelyxToastCenter::show(PelyxToast toast) {
    // The old timer is stopped before the list changes, so it cannot expire the replacement early.
    cancelTimer(toast.id());
    const bool isReplaced = toasts_.modify([&toast](std::vector<PelyxToast>& toasts) {
        auto visible = std::ranges::find(toasts, toast.id(), &PelyxToast::id);
        if (visible == toasts.end()) return false;
        *visible = toast;
        return true;
    });
    if (!isReplaced) {
        toasts_.modify([&toast](std::vector<PelyxToast>& toasts) {
            toasts.push_back(toast);
            return true;
        });
        // With a capacity of 3, a fourth toast pushes out the first. The capacity is at least 1,
        // so the toast just appended always stays.
        while (toasts_.get().size() > static_cast<std::size_t>(capacity_)) {
            // The id is copied because erasing the front toast destroys the original, and the
            // timer is looked up afterwards.
            std::string oldest = toasts_.get().front().id();
            toasts_.modify([](std::vector<PelyxToast>& toasts) {
                toasts.erase(toasts.begin());
                return true;
            });
            cancelTimer(oldest);
        }
    }
    announce_(toast.announcement());
    if (toast.duration()) {
        fnd::Task timer = runTimer(toast.id(), *toast.duration());
        timer.ownedBy(lifetime_);
        timers_[toast.id()] = timer;
    }
    return toast.id();
}

std::string PelyxToastCenter::show(std::string message, std::optional<std::string> systemImage) {
    return show(PelyxToast(std::move(message), {.systemImage = std::move(systemImage)}));
}

void PelyxToastCenter::dismiss(const std::string& id) {
    cancelTimer(id);
    removeToasts(id);
}

void PelyxToastCenter::performAction(const std::string& id) {
    const std::vector<PelyxToast>& toasts = toasts_.get();
    auto visible = std::ranges::find(toasts, id, &PelyxToast::id);
    if (visible == toasts.end()) return;
    // The action is copied because dismissing destroys the toast it belongs to. The handler runs
    // last, so a toast it shows under the same id is not removed by this call.
    std::optional<PelyxToastAction> action = visible->action();
    dismiss(id);
    if (action && action->handler) action->handler();
}

void PelyxToastCenter::dismissAll() {
    for (const auto& [id, timer] : timers_) timer.cancel();
    timers_.clear();
    toasts_.modify([](std::vector<PelyxToast>& toasts) {
        const bool hadToasts = !toasts.empty();
        toasts.clear();
        return hadToasts;
    });
}

void PelyxToastCenter::cancelTimer(const std::string& id) {
    auto timer = timers_.find(id);
    if (timer == timers_.end()) return;
    fnd::Task task = timer->second;
    // The entry is erased before the task is cancelled, so the map no longer lists the timer
    // whatever the cancellation sets off.
    timers_.erase(timer);
    task.cancel();
}

void PelyxToastCenter::removeToasts(const std::string& id) {
    toasts_.modify([&id](std::vector<PelyxToast>& toasts) {
        return std::erase_if(toasts, [&id](const PelyxToast& toast) { return toast.id() == id; }) > 0;
    });
}

void PelyxToastCenter::expire(const std::string& id) {
    // The calling task is this id's timer: forget it without cancelling it.
    timers_.erase(id);
    removeToasts(id);
}

// The id is taken by value so that it lives in the coroutine's own frame; a reference could dangle
// once the caller has returned and the sleep is still running.
fnd::Task PelyxToastCenter::runTimer(std::string id, fnd::Duration duration) {
    // The task is owned by the centre's lifetime: once the centre is gone it never resumes,
    // so `this` is only touched while the centre exists.
    bool hasSlept = co_await sleep_(duration);
    if (!hasSlept) co_return;
    // A sleep that ignores cancellation returns normally; a cancelled timer must still not
    // remove the toast that replaced its own.
    bool isCancelled = co_await fnd::isCancelled();
    if (isCancelled) co_return;
    expire(id);
}
