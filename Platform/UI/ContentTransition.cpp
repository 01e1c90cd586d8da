#include "Platform/UI/ContentTransition.h"

#include <algorithm>
#include <cmath>

#include "Platform/Foundation/MainActor.h"
#include "Platform/Foundation/Task.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/TimelineView.h"
#include "Platform/UI/Transition.h"
#include "Platform/UI/ViewModifiers.h"

namespace ui {

namespace {

// The decimal places a number is written with (up to six): a count keeps the numbers it
// passes through to the places of its ends, so 12 to 88 counts in whole numbers.
int placesOf(double number) {
    double scaled = number;
    for (int places = 0; places < 6; ++places, scaled *= 10) {
        if (std::abs(scaled - std::round(scaled)) < 1e-6 * std::max(1.0, std::abs(scaled))) return places;
    }
    return 6;
}

// A count from one number to another that began at `start`, or the number at rest.
struct Count {
    double from = 0;
    double to = 0;
    fnd::Instant start{};
    bool isRunning = false;
    int places = 0;

    double shown(fnd::Instant now, const Animation& animation) const {
        if (!isRunning) return to;
        const double elapsed = fnd::toSeconds(now - start);
        if (animation.isFinished(elapsed)) return to;
        const double between = from + (to - from) * std::clamp(animation.progress(elapsed), 0.0, 1.0);
        const double scale = std::pow(10.0, places);
        return std::round(between * scale) / scale;
    }
    friend bool operator==(const Count&, const Count&) = default;
};

// Brings the count to rest once its animation has run, so the text stops following frames.
fnd::Task settle(State<Count> count, double seconds) {
    co_await fnd::sleep(seconds);
    count.update([](Count& value) { value.isRunning = false; });
}

struct NumericText : Component<NumericText> {
    double value = 0;
    std::function<std::string(double)> format;
    std::optional<Animation> animation;

    View body(Context& cx) const {
        const State<Count> count = cx.state<Count>("count", Count{value, value});
        const Count current = count.get();
        const bool isCounting = animation && current.isRunning;
        // Only a change made with an animation counts: a value that follows a drag or a key
        // shows each number as it comes.
        const std::optional<Animation> counting = cx.animation() ? animation : std::nullopt;
        const bool jumps = !counting && value != current.to;
        return (jumps ? Text(format(value)) : shownText(current))
            .onChange(value,
                      [count, animation = counting](const double&, const double& next) {
                          const fnd::Instant changed = fnd::MainActor::shared().now();
                          const double shown = animation ? count.get().shown(changed, *animation) : next;
                          const bool counts = animation && std::isfinite(shown) && std::isfinite(next) &&
                                              std::isfinite(animation->duration()) && shown != next;
                          // A count cut short goes on with the places of the one before.
                          const int places =
                              std::max(placesOf(next), count->isRunning ? count->places : placesOf(shown));
                          count.set(counts ? Count{shown, next, changed, true, places} : Count{next, next});
                      })
            .task(AnyHashable(isCounting ? current.start.time_since_epoch().count() : 0),
                  [count, remaining = isCounting ? remainingSeconds(current) : 0, isCounting]() {
                      return isCounting ? settle(count, remaining) : fnd::Task();
                  });
    }

private:
    View shownText(const Count& current) const {
        if (!animation) return Text(format(value));
        // Until the change handler has started a count, the number shown stays the old one.
        if (!current.isRunning) return Text(format(current.to));
        return TimelineView(TimelineSchedule::animation(),
                            [current, format = format, animation = *animation](const TimelineContext&) {
                                return Text(format(current.shown(fnd::MainActor::shared().now(), animation)));
                            });
    }

    double remainingSeconds(const Count& current) const {
        return std::max(0.0, animation->duration() - fnd::toSeconds(fnd::MainActor::shared().now() - current.start));
    }
};

// Keyed by name, the old glyph leaves with its removal transition while the new one enters,
// both timed by the animation keyed to the name: the one given when the change came with an
// animation, else none, which swaps the glyphs at once.
struct ReplacingSymbol : Component<ReplacingSymbol> {
    std::string name;
    std::optional<Animation> animation;

    View body(Context& cx) const {
        return View(Image::system(name))
            .transition(Transition::scale(0.4).combined(Transition::opacity()))
            .id(AnyHashable(name))
            .animation(cx.animation() ? animation : std::nullopt, name);
    }
};

}  // namespace

View replacingSymbol(const std::string& name, const std::optional<Animation>& animation) {
    return ReplacingSymbol{.name = name, .animation = animation};
}

View numericText(double value, std::function<std::string(double)> format, const std::optional<Animation>& animation) {
    return NumericText{.value = value, .format = std::move(format), .animation = animation};
}

}  // namespace ui
