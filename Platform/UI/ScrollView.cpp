/*
 * Keeps a scroll offset for content that may be larger than its viewport, places the content
 * shifted by that offset, and draws scroll indicators over it. Layout measures the content, stores
 * its size in contentSize_ and then limits offset_ to it, so the clamping elsewhere works with the
 * size from the last placement. User and programmatic scrolling go through setOffset, which also
 * writes the optional binding and asks for a new placement. Requests made through a reader's proxy
 * wait in a shared object until applyScrollRequests finds their targets by id and scrolls the view
 * around each.
 */
#include "Platform/UI/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "Platform/UI/Color.h"
#include "Platform/UI/Extension/AccessibilityBuilder.h"
#include "Platform/UI/Extension/Evaluation.h"
#include "Platform/UI/Extension/LayoutPass.h"
#include "Platform/UI/Extension/LifecycleElements.h"
#include "Platform/UI/Extension/RenderContext.h"
#include "Platform/UI/Extension/StackLayout.h"
#include "Platform/UI/internal/ScrollViewElement.h"
#include "Platform/UI/internal/WindowState.h"

namespace ui {

namespace detail {

void ScrollViewElement::update(Evaluation& evaluation) {
    reconcileOnlyChild(data().content, environment(), evaluation);
    // A value that differs from offset_ was set from outside, so it replaces the offset and ends
    // the pinning to the end. setOffset stores offset_ before writing the binding, so reading that
    // same value back here changes nothing.
    if (const auto& binding = data().options.offset) {
        const Point requested = binding->get();
        if (requested != offset_) {
            offset_ = requested;
            isPinnedToEnd_ = false;
            setNeedsPlacement();
        }
    }
}

// An unspecified length on a scrolling axis lets the content take its ideal size there, while the
// other axis passes through. With vertical scrolling, 300 by 600 becomes 300 by unspecified.
ProposedSize ScrollViewElement::contentProposal(const ProposedSize& proposal) const {
    const AxisSet axes = data().options.axes;
    return {axes.horizontal ? std::nullopt : proposal.width, axes.vertical ? std::nullopt : proposal.height};
}

Size ScrollViewElement::computeSize(const ProposedSize& proposal, LayoutPass& pass) {
    // With two finite lengths the result doesn't depend on the content, so measuring is skipped.
    if (proposal.width && proposal.height && std::isfinite(*proposal.width) && std::isfinite(*proposal.height))
        return {*proposal.width, *proposal.height};
    const Size content = measureSubviews(childSubviews(), contentProposal(proposal), pass);
    // An unspecified or infinite axis falls back to the content's length. A proposal of width 300
    // and no height, with content 280 by 900, gives 300 by 900.
    auto axis = [](std::optional<double> proposed, double contentLength) {
        if (!proposed || !std::isfinite(*proposed)) return contentLength;
        return *proposed;
    };
    return {axis(proposal.width, content.width), axis(proposal.height, content.height)};
}

// Limits an offset to the range that keeps the viewport within the content. Content 900 high in a
// frame 600 high allows 0 to 300. The outer max keeps the upper bound from going below 0 for short
// content, which std::clamp requires, and an axis that doesn't scroll is held at 0.
Point ScrollViewElement::clamped(Point offset) const {
    const double maxX = std::max(0.0, contentSize_.width - frame().width());
    const double maxY = std::max(0.0, contentSize_.height - frame().height());
    const AxisSet axes = data().options.axes;
    return {axes.horizontal ? std::clamp(offset.x, 0.0, maxX) : 0.0,
            axes.vertical ? std::clamp(offset.y, 0.0, maxY) : 0.0};
}

void ScrollViewElement::placeChildren(LayoutPass& pass) {
    const auto& subviews = childSubviews();
    // The content's proposal across the scrolling axis is the view's own (its frame's, when it
    // was proposed nothing there).
    const ProposedSize placed = placedProposal();
    const ProposedSize proposal = contentProposal(
        {placed.width ? placed.width : frame().width(), placed.height ? placed.height : frame().height()});
    const Size measured = measureSubviews(subviews, proposal, pass);
    // Read before contentSize_ is overwritten, since the pinning below needs to know whether the
    // height changed.
    const double previousHeight = contentSize_.height;
    // Without horizontal scrolling the content counts as at least as wide as the frame.
    contentSize_ = {std::max(measured.width, data().options.axes.horizontal ? 0.0 : frame().width()), measured.height};
    const UnitPoint anchor = data().options.defaultAnchor;
    if (!hasLaidOut_) {
        // First appearance: at the default anchor.
        offset_ = {anchor.x * std::max(0.0, contentSize_.width - frame().width()),
                   anchor.y * std::max(0.0, contentSize_.height - frame().height())};
        // Only an anchor at the bottom pins the view to its end.
        isPinnedToEnd_ = anchor.y >= 1;
        hasLaidOut_ = true;
    } else if (isPinnedToEnd_ && contentSize_.height != previousHeight) {
        // A pinned view follows its end: when content in a 600 point frame grows from 900 to 1000,
        // the offset goes from 300 to 400.
        offset_.y = std::max(0.0, contentSize_.height - frame().height());
    }
    // Content that shrank or a frame that grew can leave the old offset past the end. This must
    // come after contentSize_ is updated, because clamped reads it.
    offset_ = clamped(offset_);
    // Content shorter than the view sits at the anchor.
    const double slackY = std::max(0.0, frame().height() - contentSize_.height);
    // Scrolling forward moves the content the opposite way, hence the negative offset. With 200
    // points of content in a 600 point frame, the slack is 400, and a bottom anchor moves the
    // content down by all of it.
    const Rect area(-offset_.x, -offset_.y + slackY * anchor.y, std::max(contentSize_.width, measured.width),
                    measured.height);
    // The same proposal as in the measurement above, so the placed sizes agree with contentSize_.
    for (Element* subview : subviews) {
        const Size size = subview->measure(proposal, pass);
        placeChild(*this, *subview, Rect(area.x(), area.y(), size.width, size.height), pass);
    }
}

// Returns whether the offset moved: false when scrolling is disabled or the view is already at its
// limit. Offsets run from the leading edge, so deltaX changes sign in a right-to-left layout.
bool ScrollViewElement::scrollBy(double deltaX, double deltaY) {
    if (!environment().platform().isScrollEnabled) return false;
    const Point next = clamped({offset_.x + (isRightToLeft(*this) ? -deltaX : deltaX), offset_.y + deltaY});
    if (next == offset_) return false;
    setOffset(next);
    // Evaluated after setOffset because it reads the new offset_. Scrolling away from the end
    // releases the pin, and coming back within half a point restores it: with a largest offset of
    // 300, from 299.5 on.
    isPinnedToEnd_ =
        offset_.y >= std::max(0.0, contentSize_.height - frame().height()) - 0.5 && data().options.defaultAnchor.y >= 1;
    return true;
}

// Stores the offset as given, so callers clamp it first.
void ScrollViewElement::setOffset(Point offset) {
    offset_ = offset;
    if (const auto& binding = data().options.offset) binding->set(offset_);
    // The content keeps its layout and moves.
    setNeedsPlacement();
    if (window()) window()->setNeedsLayout();
}

// With an anchor, the same relative point of target and viewport is lined up and the margin is
// ignored. Without one, the target's box grows by the margin and the view moves only as far as
// needed to show it.
void ScrollViewElement::scrollTo(const Element& target, std::optional<UnitPoint> anchor, double margin) {
    const Rect box = target.effectiveFrame().insetBy(anchor ? 0 : -margin, anchor ? 0 : -margin);
    // Positions relative to the content's origin.
    const double contentX =
        isRightToLeft(*this) ? frame().maxX() - box.maxX() + offset_.x : box.x() - frame().x() + offset_.x;
    // The box's position already reflects the current offset, so the offset is added back. A box
    // at y 400 in a frame at y 100, scrolled by 50, lies at 350 in the content.
    const double contentY = box.y() - frame().y() + offset_.y;
    Point next = offset_;
    if (anchor) {
        next.x = contentX - anchor->x * (frame().width() - box.width());
        // For a 40 point target at 1000 in a 600 point viewport, a bottom anchor gives 1000 - 560
        // = 440, so both bottom edges meet.
        next.y = contentY - anchor->y * (frame().height() - box.height());
    } else {
        // The top edge is tested first, so a target that begins above the viewport is aligned by
        // its top even when it also reaches below the bottom.
        if (contentY < offset_.y)
            next.y = contentY;
        else if (contentY + box.height() > offset_.y + frame().height())
            next.y = contentY + box.height() - frame().height();
        if (contentX < offset_.x)
            next.x = contentX;
        else if (contentX + box.width() > offset_.x + frame().width())
            next.x = contentX + box.width() - frame().width();
    }
    next = clamped(next);
    if (next != offset_) setOffset(next);
}

void ScrollViewElement::draw(RenderContext& context) {
    // The whole viewport takes scroll input, even where the content draws nothing.
    context.addHitLeaf(*this, Path(presentedFrame()));
    context.pushClip(Path(presentedFrame()));
    context.limitToVisible(presentedFrame());
    renderChildren(context);
    // Ends the clip before the indicators are drawn, so they come after the content and outside
    // its clip.
    context.pop();
    const bool showsIndicators =
        data().options.showsIndicators && environment().platform().scrollIndicators != Visibility::hidden;
    if (!showsIndicators) return;
    const ResolvedColor color = Color(SystemColor::secondary).resolve(environment());
    if (data().options.axes.vertical && contentSize_.height > frame().height() + 0.5) {
        // The indicator takes the visible share of the height, but at least 20 points. For a 600
        // point frame and 900 points of content it is 400 long with 200 of travel, so an offset of
        // 150 out of 300 puts it 100 down.
        const double length = std::max(20.0, frame().height() * frame().height() / contentSize_.height);
        const double travel = frame().height() - length;
        const double maxOffset = contentSize_.height - frame().height();
        const double y = presentedFrame().y() + (maxOffset > 0 ? travel * offset_.y / maxOffset : 0);
        const double x = isRightToLeft(*this) ? presentedFrame().x() + 2 : presentedFrame().maxX() - 7;
        Path indicator;
        indicator.addRoundedRect(Rect(x, y, 5, length), 2.5);
        context.draw(display::FillPath{indicator, Paint::solid(color), {}});
    }
    if (data().options.axes.horizontal && contentSize_.width > frame().width() + 0.5) {
        const double length = std::max(20.0, frame().width() * frame().width() / contentSize_.width);
        const double travel = frame().width() - length;
        const double maxOffset = contentSize_.width - frame().width();
        double x = presentedFrame().x() + (maxOffset > 0 ? travel * offset_.x / maxOffset : 0);
        // Mirrors the position within the viewport, so offset 0 puts the indicator at the right
        // edge.
        if (isRightToLeft(*this)) x = presentedFrame().maxX() - (x - presentedFrame().x()) - length;
        Path indicator;
        indicator.addRoundedRect(Rect(x, presentedFrame().maxY() - 7, length, 5), 2.5);
        context.draw(display::FillPath{indicator, Paint::solid(color), {}});
    }
}

void ScrollViewElement::buildAccessibility(AccessibilityBuilder& builder) {
    // Gathers the children's nodes first, so they can become children of the single scroll area
    // node.
    auto nodes = builder.collect([&] { buildChildrenAccessibility(builder); });
    AccessibilityNode node;
    node.role = AccessibilityRole::scrollArea;
    node.children = std::move(nodes);
    builder.addLeaf(*this, std::move(node));
}

// --- Reader ----------------------------------------------------------------------------------------

void ScrollReaderElement::update(Evaluation& evaluation) {
    // Set before the content function runs, so a proxy used inside it can already reach the
    // window.
    requests_->window = window();
    requests_->reader = this;
    View content = data().content(ScrollViewProxy(requests_));
    evaluation.statistics().bodiesEvaluated++;
    reconcileOnlyChild(content, environment(), evaluation);
}

namespace {
// Searches depth first and returns the first match, or null. An element's own id comes first, then
// the ids it holds for its direct children, matched by index, and only then the deeper levels.
Element* findIdentified(Element& root, const AnyHashable& id) {
    if (const AnyHashable* own = root.explicitId(); own && *own == id) return &root;
    if (const auto* ids = root.childIds()) {
        for (std::size_t i = 0; i < ids->size() && i < root.children().size(); ++i)
            if ((*ids)[i] == id && root.children()[i]) return root.children()[i].get();
    }
    for (auto& child : root.children())
        if (child)
            if (Element* found = findIdentified(*child, id)) return found;
    return nullptr;
}

// Starts at the parent, so a target that is itself a scroll view is scrolled by the one around it.
// A null element gives null.
ScrollViewElement* enclosingScrollView(Element* element) {
    for (Element* e = element ? element->parent() : nullptr; e; e = e->parent())
        if (auto* scroll = elementAs<ScrollViewElement>(e)) return scroll;
    return nullptr;
}
}  // namespace

// Asks every scroll view above the element, innermost first, so nested ones each do their part.
// Those that already show it stay where they are.
void scrollIntoView(Element& element, double margin) {
    for (Element* e = element.parent(); e; e = e->parent())
        if (auto* scroll = elementAs<ScrollViewElement>(e)) scroll->scrollTo(element, std::nullopt, margin);
}

bool applyScrollRequests(ScrollRequests& requests) {
    // Takes the whole list out first, so each request is tried once. Requests whose id isn't
    // found, or whose target has no scroll view around it, are dropped.
    auto pending = std::move(requests.pending);
    requests.pending.clear();
    if (!requests.reader) return false;
    bool didScroll = false;
    for (const auto& request : pending) {
        Element* target = findIdentified(*requests.reader, request.id);
        if (ScrollViewElement* scroll = enclosingScrollView(target)) {
            const Point before = scroll->offset();
            scroll->scrollTo(*target, request.anchor);
            // Compares offsets because scrollTo may leave the view where it is; the result reports
            // actual movement.
            didScroll = didScroll || scroll->offset() != before;
        }
    }
    return didScroll;
}

}  // namespace detail

ScrollView::ScrollView(View content) : ScrollView(ScrollViewOptions{}, std::move(content)) {}

ScrollView::ScrollView(const ScrollViewOptions& options, View content)
    : View(detail::ScrollViewElement::make(detail::ScrollViewData{std::move(content), options})) {}

void ScrollViewProxy::scrollTo(const AnyHashable& id, std::optional<UnitPoint> anchor) const {
    // The request waits in the shared object, and with a known window that object is queued for
    // layout. Several calls may queue it repeatedly, but once applyScrollRequests has emptied the
    // list, a further pass finds nothing to do.
    requests_->pending.push_back({id, anchor});
    if (requests_->window) {
        requests_->window->scrollRequests.push_back(requests_);
        requests_->window->setNeedsLayout();
    }
}

// The function is stored, not called here; the reader's update calls it with a proxy to build the
// content.
ScrollViewReader::ScrollViewReader(std::function<View(const ScrollViewProxy&)> content)
    : View(detail::ScrollReaderElement::make(detail::ScrollReaderData{std::move(content)})) {}

}  // namespace ui
