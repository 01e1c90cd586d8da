#include "Platform/UI/Extension/RenderContext.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "Platform/UI/Extension/Element.h"

namespace ui::detail {

namespace {
double distanceToSegment(Point p, Point a, Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    double t = lengthSquared > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}
}  // namespace

bool HitLeaf::contains(Point point) const {
    if (strokeHalfWidth <= 0) return shape.contains(point);
    const Rect bounds = shape.boundingRect().insetBy(-strokeHalfWidth, -strokeHalfWidth);
    if (!bounds.contains(point)) return false;
    for (const auto& line : shape.polylines()) {
        if (line.size() == 1 && std::hypot(point.x - line[0].x, point.y - line[0].y) <= strokeHalfWidth) return true;
        for (std::size_t i = 1; i < line.size(); ++i)
            if (distanceToSegment(point, line[i - 1], line[i]) <= strokeHalfWidth) return true;
    }
    return false;
}

RenderContext::RenderContext(WindowState& window, DisplayList& list, TextEngine& textEngine, fnd::Instant now)
    : window(window), list(list), textEngine(textEngine), now(now) {}

RenderContext::RenderContext(WindowState& window, DisplayList& list, TextEngine& textEngine, fnd::Instant now,
                             std::uint64_t number, RenderOutput previous)
    : window(window), list(list), textEngine(textEngine), now(now), number(number), previous_(previous) {}

RenderEntry RenderContext::entry() const {
    return {transform, clip, visibleArea, glassContainer, glassSpacing, layer, isHitTestingEnabled};
}

namespace {
constexpr std::size_t noRecord = std::size_t(-1);

template <class T>
void appendRange(std::vector<T>& to, const std::vector<T>& from, std::uint32_t begin, std::uint32_t end) {
    to.insert(to.end(), from.begin() + begin, from.begin() + end);
}

// An element draws once a render, and copies what it drew only when no ancestor did: every
// range is taken at most once, so it may be moved.
template <class T>
void moveRange(std::vector<T>& to, std::vector<T>& from, std::uint32_t begin, std::uint32_t end) {
    to.insert(to.end(), std::make_move_iterator(from.begin() + begin), std::make_move_iterator(from.begin() + end));
}
}  // namespace

bool RenderContext::copyPrevious(Element& element) {
    if (!previous_.records || element.recordedIn_ + 1 != number || element.drawingChangesIn_ >= number) return false;
    const std::vector<RenderRecord>& old = *previous_.records;
    if (element.recordIndex_ >= old.size()) return false;
    const RenderRecord& was = old[element.recordIndex_];
    if (was.element != &element || !(was.entry == entry())) return false;
    RenderRecord record = was;
    record.operations = std::uint32_t(list.operations.size());
    record.hitLeaves = std::uint32_t(hitLeaves.size());
    record.focusables = std::uint32_t(focusOrder.size());
    appendRange(list.operations, previous_.list->operations, was.operations, was.operationsEnd);
    moveRange(hitLeaves, *previous_.hitLeaves, was.hitLeaves, was.hitLeavesEnd);
    moveRange(focusOrder, *previous_.focusOrder, was.focusables, was.focusablesEnd);
    record.operationsEnd = std::uint32_t(list.operations.size());
    record.hitLeavesEnd = std::uint32_t(hitLeaves.size());
    record.focusablesEnd = std::uint32_t(focusOrder.size());
    // Only the copied element keeps a record: copying its subtree's too would cost a walk over
    // it every frame. Should something below change later, the subtree draws anew once.
    element.recordIndex_ = std::uint32_t(records.size());
    element.recordedIn_ = number;
    records.push_back(record);
    return true;
}

std::size_t RenderContext::beginRecord(Element& element) {
    if (number == 0) return noRecord;
    element.recordedIn_ = number;
    element.recordIndex_ = std::uint32_t(records.size());
    records.push_back({&element, std::uint32_t(list.operations.size()), 0, std::uint32_t(hitLeaves.size()), 0,
                       std::uint32_t(focusOrder.size()), 0, entry()});
    return records.size() - 1;
}

void RenderContext::endRecord(std::size_t index) {
    if (index == noRecord) return;
    RenderRecord& record = records[index];
    record.operationsEnd = std::uint32_t(list.operations.size());
    record.hitLeavesEnd = std::uint32_t(hitLeaves.size());
    record.focusablesEnd = std::uint32_t(focusOrder.size());
    // Drawing that leaves the context otherwise than it found it cannot be copied alone.
    if (!(record.entry == entry())) record.element = nullptr;
}

void RenderContext::pushTransform(const AffineTransform& pushed) {
    saved_.push_back({transform, clip, visibleArea});
    list.append(display::PushTransform{pushed});
    transform = pushed.concatenating(transform);
    // Frames no longer say where things are drawn.
    visibleArea.reset();
}

void RenderContext::limitToVisible(const Rect& area) {
    // Glass samples its backdrop this far around it (the blur radius), and shadows reach out
    // about as far: content just outside the area still shows through them.
    constexpr double reach = 48;
    const Rect widened = area.insetBy(-reach, -reach);
    visibleArea = visibleArea ? visibleArea->intersection(widened) : widened;
}

void RenderContext::pushClip(const Path& path, bool isEvenOdd) {
    saved_.push_back({transform, clip, visibleArea});
    list.append(display::PushClip{path, isEvenOdd, true});
    const Rect bounds = transform.apply(path.boundingRect());
    clip = clip ? clip->intersection(bounds) : bounds;
}

void RenderContext::pushLayer(const display::PushLayer& layer) {
    saved_.push_back({transform, clip, visibleArea});
    list.append(layer);
}

void RenderContext::pop() {
    if (saved_.empty()) return;
    transform = saved_.back().transform;
    clip = saved_.back().clip;
    visibleArea = saved_.back().visibleArea;
    saved_.pop_back();
    list.append(display::Pop{});
}

void RenderContext::addHitLeaf(Element& element, Path shape) {
    if (!isHitTestingEnabled) return;
    hitLeaves.push_back(HitLeaf{&element, element.lifetime().token(), std::move(shape), transform, clip, layer, false});
}

void RenderContext::addStrokeHitLeaf(Element& element, Path shape, double lineWidth) {
    if (!isHitTestingEnabled) return;
    // A hairline (width 0) is drawn one pixel wide; give it at least that much to hit.
    hitLeaves.push_back(HitLeaf{&element, element.lifetime().token(), std::move(shape), transform, clip, layer, false,
                                std::max(lineWidth, 1.0) / 2});
}

void RenderContext::addBlockingLeaf(const Rect& rect) {
    hitLeaves.push_back(HitLeaf{nullptr, {}, Path(rect), AffineTransform{}, std::nullopt, layer, true});
}

void RenderContext::noteFocusable(Element& element) {
    if (isHitTestingEnabled) focusOrder.push_back(&element);
}

}  // namespace ui::detail
