/*
 * Records drawing commands in a display list while tracking the transform and clip in force, so
 * that hit leaves added on the way carry the geometry of what is drawn. Pushes save both values
 * and pop restores them, so the two must pair up.
 */
#include "Platform/UI/internal/RenderContext.h"

#include "Platform/UI/internal/Element.h"

namespace ui::detail {

RenderContext::RenderContext(WindowState& window, DisplayList& list, TextEngine& textEngine, fnd::Instant now)
    : window(window), list(list), textEngine(textEngine), now(now) {}

void RenderContext::pushTransform(const AffineTransform& pushed) {
    saved_.push_back({transform, clip});
    list.append(display::PushTransform{pushed});
    transform = pushed.concatenating(transform);
}

void RenderContext::pushClip(const Path& path, bool isEvenOdd) {
    saved_.push_back({transform, clip});
    list.append(display::PushClip{path, isEvenOdd, true});
    // The clip kept for hit leaves is the path's transformed bounding box, coarser than the drawn
    // clip.
    const Rect bounds = transform.apply(path.boundingRect());
    clip = clip ? clip->intersection(bounds) : bounds;
}

void RenderContext::pushLayer(const display::PushLayer& layer) {
    saved_.push_back({transform, clip});
    list.append(layer);
}

void RenderContext::pop() {
    if (saved_.empty()) return;
    transform = saved_.back().transform;
    clip = saved_.back().clip;
    saved_.pop_back();
    list.append(display::Pop{});
}

void RenderContext::addHitLeaf(Element& element, Path shape) {
    if (!isHitTestingEnabled) return;
    hitLeaves.push_back(HitLeaf{&element, element.lifetime.token(), std::move(shape), transform, clip, layer, false});
}

void RenderContext::addBlockingLeaf(const Rect& rect) {
    // Added even while hit testing is disabled, with no transform or clip, so enclosing pushes
    // don't affect rect.
    hitLeaves.push_back(HitLeaf{nullptr, {}, Path(rect), AffineTransform{}, std::nullopt, layer, true});
}

void RenderContext::noteFocusable(Element& element) {
    if (isHitTestingEnabled) focusOrder.push_back(&element);
}

}  // namespace ui::detail
