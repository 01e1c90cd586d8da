// The comparison of a window as its updates left it with its whole evaluation.

#include <functional>
#include <optional>

#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/Testing/UpdateDifference.h"
#include "Platform/UI/Testing/internal/WindowSnapshot.h"
#include "Platform/UI/internal/DynamicElements.h"
#include "Platform/UI/internal/WindowState.h"

namespace ui {

namespace {

// Brings the window up to date without running the main actor's jobs (work finished on other
// threads, timers due) as update() does: what they would change must not come between the two
// sides compared. Nor are the bodies counted: the evaluations are the check's, not the test's.
void redraw(WindowRoot& window) {
    for (int round = 0; round < 32 && window.needsFrame(); ++round) window.update();
}

}  // namespace

std::optional<UpdateDifference> TestHost::differenceFromWholeEvaluation() {
    update();
    detail::WindowState& state = window_->state();
    const FrameStatistics statistics = state.statistics;
    // What moves with time was last drawn at its own last frame, which may lie before now, and
    // the whole evaluation shows it now: a frame drawn now by the updates' own path (timelines
    // evaluated again alone, everything drawn again) puts both at the same instant.
    state.forEachElement([](detail::Element& element) {
        if (dynamic_cast<detail::TimelineElement*>(&element)) element.markDirty();
    });
    state.setNeedsRender();
    redraw(*window_);
    const detail::WindowSnapshot updated = detail::WindowSnapshot::take(state);
    state.setNeedsEvaluation(true);
    redraw(*window_);
    const detail::WindowSnapshot whole = detail::WindowSnapshot::take(state);
    state.statistics = statistics;
    return detail::firstDifference(updated, whole, state);
}

void TestHost::act(const std::function<void()>& body) {
    ++actDepth_;
    try {
        body();
    } catch (...) {
        --actDepth_;
        throw;
    }
    if (--actDepth_ > 0 || !checksUpdates_) return;
    if (const auto difference = differenceFromWholeEvaluation())
        throw TestHostError("TestHost: the window differs from its whole evaluation, " + difference->description());
}

}  // namespace ui
