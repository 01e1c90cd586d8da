#pragma once

#include <optional>
#include <string>

#include "DODivadComponents/PelyxToastAction.h"
#include "Platform/Foundation/Clock.h"

// A short, non-modal notification: a message, an optional title and symbol, an optional
// action, and how long it stays on screen. Immutable once made; identified by `id` within a
// toast centre (a toast shown with the id of a visible toast replaces it). Toasts have no
// equality of their own.
//
// Every toast made by the constructor is timed: the duration given, or 4 seconds (6 with an
// action) when none is given, and never less than 2 seconds. `persistent` toasts have no
// duration and stay until they are dismissed.
class PelyxToast {
public:
    // What a toast may carry besides its message; every member is optional.
    struct Options {
        // A bold first line, shown verbatim.
        std::optional<std::string> title;
        // A symbol name drawn in front of the text.
        std::optional<std::string> systemImage;
        // The identity; a fresh UUID text when absent.
        std::optional<std::string> id;
        // How long the toast stays (see the class comment). Ignored by `persistent`.
        std::optional<fnd::Duration> duration;
        std::optional<PelyxToastAction> action;
    };

    // The shortest life of a timed toast: 2 seconds.
    static constexpr fnd::Duration minimumDuration = std::chrono::seconds(2);
    // 6 seconds with an action, 4 without.
    static fnd::Duration defaultDuration(bool hasAction);
    // The larger of `duration` and the minimum duration.
    static fnd::Duration clampedDuration(fnd::Duration duration);

    // A timed toast showing `message` verbatim.
    explicit PelyxToast(std::string message, Options options = {});
    // A toast without duration: it never expires by itself.
    static PelyxToast persistent(std::string message, Options options = {});

    const std::string& id() const { return id_; }
    const std::string& message() const { return message_; }
    const std::optional<std::string>& title() const { return title_; }
    const std::optional<std::string>& systemImage() const { return systemImage_; }
    // Absent for a persistent toast.
    const std::optional<fnd::Duration>& duration() const { return duration_; }
    const std::optional<PelyxToastAction>& action() const { return action_; }

    // What assistive technologies say when the toast is shown: the title and the message,
    // leaving out absent and empty ones, joined by ", ".
    std::string announcement() const;

private:
    std::string id_;
    std::string message_;
    std::optional<std::string> title_;
    std::optional<std::string> systemImage_;
    std::optional<fnd::Duration> duration_;
    std::optional<PelyxToastAction> action_;
};
