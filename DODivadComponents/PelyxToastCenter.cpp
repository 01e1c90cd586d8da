#include "DODivadComponents/PelyxToastCenter.h"

#include "Platform/UI/Accessibility.h"

#include <algorithm>
#include <iterator>

PelyxToastCenter::Sleep PelyxToastCenter::defaultSleep() {
    return [](fnd::Duration duration) { return PelyxToastSleep::waiting(duration); };
}

PelyxToastCenter::Announce PelyxToastCenter::defaultAnnounce() {
    return [](const std::string& text) { ui::announce(text); };
}

PelyxToastCenter::PelyxToastCenter(int capacity, Sleep sleep, Announce announce)
    : capacity_(std::max(capacity, 1)), sleep_(std::move(sleep)), announce_(std::move(announce)) {}

std::string PelyxToastCenter::show(PelyxToast toast) {
    cancelTimer(toast.id());
    auto visible = std::ranges::find(toasts_, toast.id(), &PelyxToast::id);
    if (visible != toasts_.end()) {
        *visible = toast;
        notifyChanged();
    } else {
        toasts_.push_back(toast);
        notifyChanged();
        while (toasts_.size() > static_cast<std::size_t>(capacity_)) {
            std::string oldest = toasts_.front().id();
            toasts_.erase(toasts_.begin());
            notifyChanged();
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
    auto visible = std::ranges::find(toasts_, id, &PelyxToast::id);
    if (visible == toasts_.end()) return;
    std::optional<PelyxToastAction> action = visible->action();
    dismiss(id);
    if (action && action->handler) action->handler();
}

void PelyxToastCenter::dismissAll() {
    for (const auto& [id, timer] : timers_) timer.cancel();
    timers_.clear();
    if (toasts_.empty()) return;
    toasts_.clear();
    notifyChanged();
}

void PelyxToastCenter::cancelTimer(const std::string& id) {
    auto timer = timers_.find(id);
    if (timer == timers_.end()) return;
    fnd::Task task = timer->second;
    timers_.erase(timer);
    task.cancel();
}

void PelyxToastCenter::removeToasts(const std::string& id) {
    if (std::erase_if(toasts_, [&id](const PelyxToast& toast) { return toast.id() == id; }) > 0) notifyChanged();
}

void PelyxToastCenter::expire(const std::string& id) {
    // The calling task is this id's timer: forget it without cancelling it.
    timers_.erase(id);
    removeToasts(id);
}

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
