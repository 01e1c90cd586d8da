/*
 * Animates a chart by blending the placement of its marks from one model to the next. update
 * stores a start for each mark of the new target, the axis span shown at that moment and the start
 * time; presented then blends from these to the target for the instant it is given. from_ runs
 * parallel to the target's resolved marks, index by index, and is read only while a transition
 * runs. The caller passes the time, so no clock is read here, and before the first update
 * presented returns null.
 */
#include "Platform/UI/Charts/internal/ChartTransition.h"

#include <chrono>
#include <cstring>
#include <string>
#include <unordered_map>

namespace ui::charts_internal {

namespace {

// What a mark is across two charts: its kind, its series and its x (the category's text on a
// category axis, where the index may change).
std::string identityOf(const ChartModel& model, const ResolvedMark& r) {
    // The separators keep neighbouring parts apart: series "A" with category "BC" would otherwise
    // give the same key as "AB" with "C".
    std::string key(1, char(model.style(r).kind));
    key += r.series >= 0 ? model.series()[std::size_t(r.series)].name : std::string();
    key += '\x1f';
    if (model.xKind() == ChartAxisKind::category && r.x >= 0 && r.x < double(model.categories().size())) {
        key += model.categories()[std::size_t(r.x)];
    } else {
        // The raw bytes compare x exactly, without the rounding of a printed number, so even a
        // tiny change of x makes a different mark.
        char bytes[sizeof(double)];
        std::memcpy(bytes, &r.x, sizeof bytes);
        key.append(bytes, sizeof bytes);
    }
    key += '\x1f';
    key += std::to_string(r.group);
    return key;
}

// Progress is not clamped: past 1 the result goes beyond the target, so blend(10, 30, 1.1) is 32.
double blend(double from, double to, double progress) { return from + (to - from) * progress; }

}  // namespace

double ChartTransition::elapsed(fnd::Instant now) const { return std::chrono::duration<double>(now - start_).count(); }

bool ChartTransition::isRunning(fnd::Instant now) const { return animation_ && !animation_->isFinished(elapsed(now)); }

double ChartTransition::remaining(fnd::Instant now) const {
    return isRunning(now) ? animation_->duration() - elapsed(now) : 0;
}

void ChartTransition::update(std::shared_ptr<const ChartModel> model, const std::optional<Animation>& animation,
                             fnd::Instant now) {
    if (target_ && model->hasSamePlacement(*target_)) {
        // Options (colours, axes, the selection rule's style) follow at once; a running
        // transition keeps going, its marks unchanged.
        target_ = std::move(model);
        return;
    }
    // Has to be taken before target_ is replaced, as presented reads the old target with from_ and
    // the old animation. A change in mid-transition thus goes on from the frame on screen.
    const std::shared_ptr<const ChartModel> shown = target_ ? presented(now) : nullptr;
    target_ = std::move(model);
    if (!shown || !animation) {
        animation_.reset();
        from_.clear();
        return;
    }
    std::unordered_map<std::string, std::size_t> before;
    before.reserve(shown->resolved().size());
    // emplace keeps the first entry for a key, so when marks share an identity, later ones start
    // from the place of the first.
    for (std::size_t i = 0; i < shown->resolved().size(); ++i)
        before.emplace(identityOf(*shown, shown->resolved()[i]), i);
    // Copying the target gives from_ its size and order, which presented relies on; the loop then
    // changes only the placements.
    from_ = target_->resolved();
    for (ResolvedMark& start : from_) {
        const auto found = before.find(identityOf(*target_, start));
        if (found != before.end()) {
            // The x carries over only between axes of the same kind, since a category index and a
            // date have no common scale.
            const ResolvedMark& was = shown->resolved()[found->second];
            start.y0 = was.y0;
            start.y1 = was.y1;
            // Categories keep their text; their place may move with the others.
            start.x = target_->xKind() == shown->xKind() ? was.x : start.x;
        } else {
            start.y1 = start.y0;  // grows from its base
        }
    }
    // These come from the shown frame, so after an interruption they may lie between two models'
    // spans.
    fromLow_ = shown->yTicks().lower;
    fromHigh_ = shown->yTicks().upper;
    animation_ = animation;
    start_ = now;
}

std::shared_ptr<const ChartModel> ChartTransition::presented(fnd::Instant now) const {
    if (!isRunning(now)) return target_;
    const double progress = animation_->progress(elapsed(now));
    std::vector<ResolvedMark> marks = target_->resolved();
    for (std::size_t i = 0; i < marks.size(); ++i) {
        marks[i].x = blend(from_[i].x, marks[i].x, progress);
        marks[i].y0 = blend(from_[i].y0, marks[i].y0, progress);
        marks[i].y1 = blend(from_[i].y1, marks[i].y1, progress);
    }
    return target_->moved(std::move(marks), blend(fromLow_, target_->yTicks().lower, progress),
                          blend(fromHigh_, target_->yTicks().upper, progress));
}

}  // namespace ui::charts_internal
