#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "DODivadComponents/PelyxToast.h"
#include "DODivadComponents/PelyxToastSleep.h"
#include "Platform/Foundation/Lifetime.h"
#include "Platform/Foundation/Observable.h"
#include "Platform/Foundation/Observed.h"
#include "Platform/Foundation/Task.h"

// The queue of visible toasts of one screen and their expiry timers, first in, first out.
// A host (`pelyxToastHost`) draws the queue and reports each toast's close and action
// buttons back here. Main actor only.
//
// Contract:
// - `toasts` holds at most one toast per id and at most `capacity` toasts, oldest first;
//   showing a toast past the capacity pushes the oldest ones out.
// - Showing a toast under the id of a visible one replaces it in place and restarts its life.
// - Each timed toast has one timer: a main-actor task that waits through the injected sleep
//   and then expires the toast. Every toast that leaves through an operation of the centre
//   cancels its timer at that moment; a cancelled timer never removes anything, even when
//   the injected sleep ignores cancellation.
// - Timers hold the centre weakly: a centre that goes away leaves its timers to end by
//   themselves without touching it.
// - Every shown toast (replacements too) is announced through the injected announce
//   function, also when its announcement is empty.
// - Each change of `toasts` notifies observers once; an operation that changes nothing
//   notifies no one.
class PelyxToastCenter final : public fnd::Observable {
public:
    using Sleep = std::function<PelyxToastSleep(fnd::Duration)>;
    using Announce = std::function<void(const std::string&)>;

    // The task sleep on the main actor's continuous clock, failing on cancellation.
    static Sleep defaultSleep();
    // Posts the text as a spoken accessibility announcement.
    static Announce defaultAnnounce();

    // A centre for at most `capacity` toasts (0 and negative capacities give 1).
    explicit PelyxToastCenter(int capacity = 3, Sleep sleep = defaultSleep(), Announce announce = defaultAnnounce());

    const std::vector<PelyxToast>& toasts() const { return toasts_.get(); }
    int capacity() const { return capacity_; }

    // Shows `toast` (or replaces the visible toast with its id); returns its id.
    std::string show(PelyxToast toast);
    // Shows a new 4-second toast with `message` and an optional symbol; returns its id.
    std::string show(std::string message, std::optional<std::string> systemImage);
    // Removes the toast with `id` and cancels its timer; an unknown id changes nothing.
    void dismiss(const std::string& id);
    // Removes the toast with `id`, then runs its action's handler, if it has one. An unknown
    // id does nothing.
    void performAction(const std::string& id);
    // Cancels every pending timer and removes every toast.
    void dismissAll();

    // Whether a timer is pending for `id`, and how many are (for hosts and tests).
    bool hasTimer(const std::string& id) const { return timers_.contains(id); }
    std::size_t timerCount() const { return timers_.size(); }

private:
    void cancelTimer(const std::string& id);
    void removeToasts(const std::string& id);
    void expire(const std::string& id);
    fnd::Task runTimer(std::string id, fnd::Duration duration);

    fnd::Observed<std::vector<PelyxToast>> toasts_{*this};
    int capacity_;
    std::map<std::string, fnd::Task> timers_;
    Sleep sleep_;
    Announce announce_;
    fnd::Lifetime lifetime_;
};
