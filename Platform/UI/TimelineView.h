#pragma once

// ui::TimelineView: content rebuilt on a schedule of the main actor's clock (a TestClock in
// tests): periodically, every frame of an animation, or every minute. Motion that repeats takes
// its phase from the date, so the window built again (another language) shows it where it was:
//
//   ui::TimelineView(ui::TimelineSchedule::animation(), [](const ui::TimelineContext& t) {
//       return Spinner{.phase = std::fmod(t.date.timeIntervalSinceReferenceDate(), 1.0)};
//   })

#include <functional>

#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/Date.h"
#include "Platform/UI/View.h"

namespace ui {

struct TimelineSchedule {
    enum class Kind : std::uint8_t { periodic, animation, everyMinute };
    Kind kind = Kind::animation;
    double interval = 1.0 / 60;  // seconds between updates
    bool isPaused = false;

    static TimelineSchedule periodic(double seconds) { return {Kind::periodic, seconds, false}; }
    // Every frame (at most `minimumInterval` apart); paused schedules do not update.
    static TimelineSchedule animation(double minimumInterval = 1.0 / 60, bool isPaused = false) {
        return {Kind::animation, minimumInterval, isPaused};
    }
    static TimelineSchedule everyMinute() { return {Kind::everyMinute, 60, false}; }
};

struct TimelineContext {
    fnd::Date date;      // the clock's wall-clock time of this update
    double seconds = 0;  // seconds since the timeline view appeared
};

class TimelineView : public View {
public:
    TimelineView(TimelineSchedule schedule, std::function<View(const TimelineContext&)> content);
};

}  // namespace ui
