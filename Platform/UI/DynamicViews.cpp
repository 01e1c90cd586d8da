/*
 * Implements the views whose content or arrangement is settled late: from the size given, from
 * which candidate fits, from a caller's layout, or from the clock. Elements reconcile their
 * children in `update`, except the geometry reader, which builds its content while being placed
 * because only then is its size known. Measuring comes before placing, and drawing uses what
 * placing recorded. Custom layouts reach the running pass through `currentPass`, which is set only
 * around the calls into the layout. The timeline instead re-arms a timer on each update, and the
 * timer marks it dirty again.
 */
#include <algorithm>
#include <cmath>

#include "Platform/Foundation/MainActor.h"
#include "Platform/UI/DisplayList.h"
#include "Platform/UI/Extension/AccessibilityBuilder.h"
#include "Platform/UI/Extension/Evaluation.h"
#include "Platform/UI/Extension/LayoutPass.h"
#include "Platform/UI/Extension/RenderContext.h"
#include "Platform/UI/Extension/StackLayout.h"
#include "Platform/UI/internal/DynamicElements.h"
#include "Platform/UI/internal/LayoutModifierElements.h"
#include "Platform/UI/internal/WindowState.h"

namespace ui {

namespace detail {

// --- GeometryReader ----------------------------------------------------------------------------

Rect frameIn(const Element& element, const Rect& frame, const CoordinateSpace& space) {
    switch (space.kind) {
        case CoordinateSpace::Kind::local: return Rect({0, 0}, frame.size);
        case CoordinateSpace::Kind::global: return frame;
        case CoordinateSpace::Kind::named:
            // The nearest ancestor with the name wins. With that ancestor at (20,30), a frame at
            // (50,70) becomes (30,40). If no ancestor carries the name, the result is the same as
            // for the global space.
            for (const Element* e = element.parent(); e; e = e->parent())
                if (const auto* named = elementAs<const CoordinateSpaceElement>(e);
                    named && named->data().name == space.name)
                    return frame.offsetBy(-named->frame().x(), -named->frame().y());
            return frame;
    }
    return frame;
}

// Takes whatever is proposed without asking the content, which is built later, in `placeChildren`.
Size GeometryReaderElement::computeSize(const ProposedSize& proposal, LayoutPass& pass) {
    return proposal.replacingUnspecified();
}

void GeometryReaderElement::placeChildren(LayoutPass& pass) {
    GeometryProxy proxy;
    proxy.size = frame().size;
    const Rect placed = frame();
    // The frame is captured by value, so the proxy keeps answering with this placement's frame.
    // Named spaces are still looked up through `this`, so the proxy may be asked only while the
    // element lives.
    proxy.frameFunction = [this, placed](const CoordinateSpace& space) { return frameIn(*this, placed, space); };
    View content = data().content(proxy);
    pass.evaluation.statistics().bodiesEvaluated++;
    // The reader's size never follows from its content, which is laid out here and now: what
    // changes in it lays out nothing around the reader, neither now nor in the next pass.
    Element* const outerBoundary = pass.window.layoutBoundary;
    pass.window.layoutBoundary = this;
    reconcileOnlyChild(content, environment(), pass.evaluation);
    pass.window.layoutBoundary = outerBoundary;
    // The loop below lays out the fresh content at once, so the reader needs no in-place layout of
    // its own and its marks can go.
    std::erase(pass.window.layoutsInPlace, this);
    clearLayoutMarks();
    // The content is placed at the top-leading corner.
    for (Element* subview : childSubviews()) {
        const Size size = subview->measure(ProposedSize::fixed(frame().size), pass);
        placeChild(*this, *subview, Rect(0, 0, size.width, size.height), pass);
    }
}

// A plain shift isn't enough here: the content may depend on the global or a named frame, which
// changes with position even when the size doesn't. The base class moves first because
// `placeChildren` reads `frame()`.
void GeometryReaderElement::moveBy(double dx, double dy, LayoutPass& pass) {
    Element::moveBy(dx, dy, pass);
    settleChildren();
    placeChildren(pass);
    notePositionDependents();
}

// --- ViewThatFits ------------------------------------------------------------------------------

void ViewThatFitsElement::update(Evaluation& evaluation) {
    reconcileChildren(data().candidates, environment(), evaluation);
}

// Returns the first candidate whose ideal size fits the proposal on the tested axes, or the last
// non-null one when none fits. An axis without a proposed length counts as fitting. For a proposed
// width of 100 and ideal widths of 150, 100.0005 and 40, index 1 is chosen, as the 0.001 tolerance
// absorbs rounding. With no candidates it returns 0, so callers must check the index.
std::size_t ViewThatFitsElement::choose(const ProposedSize& proposal, LayoutPass& pass) {
    const AxisSet axes = data().axes;
    std::size_t last = 0;
    for (std::size_t i = 0; i < children().size(); ++i) {
        if (!children()[i]) continue;
        last = i;
        std::vector<Element*> subviews;
        children()[i]->appendSubviews(subviews);
        // Tested axes are left unspecified to get the ideal length; an untested axis passes the
        // real proposal on and isn't compared.
        const ProposedSize ideal{axes.horizontal ? std::nullopt : proposal.width,
                                 axes.vertical ? std::nullopt : proposal.height};
        const Size size = measureSubviews(subviews, ideal, pass);
        const bool fitsWidth = !axes.horizontal || !proposal.width || size.width <= *proposal.width + 0.001;
        const bool fitsHeight = !axes.vertical || !proposal.height || size.height <= *proposal.height + 0.001;
        if (fitsWidth && fitsHeight) return i;
    }
    return last;
}

Size ViewThatFitsElement::computeSize(const ProposedSize& proposal, LayoutPass& pass) {
    const std::size_t index = choose(proposal, pass);
    if (index >= children().size() || !children()[index]) return {0, 0};
    std::vector<Element*> subviews;
    children()[index]->appendSubviews(subviews);
    // The choice was made on the ideal size, but the size reported is the one the candidate takes
    // under the actual proposal.
    return measureSubviews(subviews, proposal, pass);
}

void ViewThatFitsElement::placeChildren(LayoutPass& pass) {
    // Chosen afresh from the placed proposal, because `computeSize` may have been asked about
    // other proposals and doesn't record its choice. Drawing and accessibility both rely on this
    // value.
    chosen_ = choose(placedProposal(), pass);
    if (chosen_ >= children().size() || !children()[chosen_]) return;
    std::vector<Element*> subviews;
    children()[chosen_]->appendSubviews(subviews);
    placeSubviews(*this, subviews, pass);
}

void ViewThatFitsElement::draw(RenderContext& context) {
    // The other candidates remain reconciled children; they are just not rendered.
    if (chosen_ < children().size() && children()[chosen_]) children()[chosen_]->render(context);
}

void ViewThatFitsElement::buildAccessibility(AccessibilityBuilder& builder) {
    if (chosen_ < children().size() && children()[chosen_]) children()[chosen_]->buildAccessibility(builder);
}

// --- Custom layouts ------------------------------------------------------------------------------

void CustomLayoutElement::update(Evaluation& evaluation) {
    reconcileChildren(data().children, environment(), evaluation);
}

LayoutSubviews CustomLayoutElement::subviews() {
    LayoutSubviews result;
    for (Element* subview : childSubviews()) result.emplace_back(*subview);
    return result;
}

Size CustomLayoutElement::computeSize(const ProposedSize& proposal, LayoutPass& pass) {
    // The `Layout` interface carries no pass, so it is parked here for `LayoutSubview` to pick up
    // when the layout measures. The previous value is put back afterwards, so a nested call leaves
    // the outer one its pass.
    LayoutPass* saved = currentPass;
    currentPass = &pass;
    const Size size = data().layout->sizeThatFits(proposal, subviews());
    currentPass = saved;
    return size;
}

void CustomLayoutElement::placeChildren(LayoutPass& pass) {
    LayoutPass* saved = currentPass;
    currentPass = &pass;
    const LayoutSubviews list = subviews();
    data().layout->placeSubviews(Rect({0, 0}, frame().size), placedProposal(), list);
    // Subviews the layout left out sit at the centre with their ideal size.
    for (Element* subview : childSubviews()) {
        // A matching id means that the layout has already placed this subview in the current pass.
        if (subview->placedPass() == pass.id) continue;
        const Size size = subview->measure(ProposedSize::unspecified(), pass);
        placeChild(
            *this, *subview,
            Rect((frame().width() - size.width) / 2, (frame().height() - size.height) / 2, size.width, size.height),
            pass);
    }
    currentPass = saved;
}

namespace {
// The cast is unchecked: the element's layout parent must be a custom layout.
CustomLayoutElement& layoutOf(Element& element) { return *static_cast<CustomLayoutElement*>(element.layoutParent()); }
}  // namespace

}  // namespace detail

Size LayoutSubview::sizeThatFits(const ProposedSize& proposal) const {
    return element_->measure(proposal, *detail::layoutOf(*element_).currentPass);
}

ViewDimensions LayoutSubview::dimensions(const ProposedSize& proposal) const {
    const Size size = sizeThatFits(proposal);
    return ViewDimensions{size.width, size.height, element_};
}

double LayoutSubview::priority() const { return element_->layoutPriority(); }

void LayoutSubview::place(Point position, UnitPoint anchor, const ProposedSize& proposal) const {
    detail::CustomLayoutElement& container = detail::layoutOf(*element_);
    detail::LayoutPass& pass = *container.currentPass;
    const Size size = element_->measure(proposal, pass);
    // The anchor is a fraction of the measured size. A 40 by 20 view placed at (100,50) by its
    // centre (0.5,0.5) gets its corner at (80,40), in the container's coordinates.
    const double x = position.x - anchor.x * size.width;
    const double y = position.y - anchor.y * size.height;
    detail::placeChild(container, *element_, Rect(x, y, size.width, size.height), pass);
}

CustomLayout::CustomLayout(std::shared_ptr<const Layout> layout, std::vector<View> children)
    : View(detail::CustomLayoutElement::make(detail::CustomLayoutData{std::move(layout), std::move(children)})) {}

namespace {
// A guide of the measured view when there is one being laid out, else the key's default.
double guideValue(const ViewDimensions& dimensions, const AlignmentKey& key) {
    // `ViewDimensions` holds its source as const, but asking an element for a guide needs a
    // mutable one. Without a source, a window or a running evaluation, the key's default is used.
    if (auto* element = const_cast<detail::Element*>(dimensions.source);
        element && element->window() && element->window()->currentEvaluation) {
        detail::WindowState& window = *element->window();
        // The dimensions carry no pass, so a temporary one is put together from the window's
        // current state.
        detail::LayoutPass pass(window, *window.currentEvaluation, *window.textEngine, window.layoutPassCount);
        return element->guide(key, {dimensions.width, dimensions.height}, pass);
    }
    return key.defaultValue(dimensions);
}
}  // namespace

double ViewDimensions::operator[](HorizontalAlignment guide) const { return guideValue(*this, guide.key()); }

double ViewDimensions::operator[](VerticalAlignment guide) const { return guideValue(*this, guide.key()); }

// --- Canvas ----------------------------------------------------------------------------------------

namespace detail {

void CanvasElement::draw(RenderContext& context) {
    // Moves the origin to the frame's corner, so the renderer draws from (0,0), and clips it to
    // the canvas.
    context.pushTransform(AffineTransform::translation(presentedFrame().x(), presentedFrame().y()));
    context.pushClip(Path(Rect({0, 0}, presentedFrame().size)));
    {
        // The inner scope ends the graphics context before the two pops, while the clip and
        // transform still apply.
        GraphicsContext graphics(context.list, context.textEngine, environment(), presentedFrame().size);
        if (data().renderer) data().renderer(graphics, presentedFrame().size);
    }
    context.pop();
    context.pop();
    // Added after the pops, hence the frame in outer coordinates rather than one starting at zero.
    context.addHitLeaf(*this, Path(presentedFrame()));
}

// --- TimelineView ------------------------------------------------------------------------------------

void TimelineElement::update(Evaluation& evaluation) {
    const fnd::Instant now = evaluation.window.now();
    // Set on the first update and then kept, so `seconds` starts at 0 and counts on across
    // updates.
    if (!startInstant_) startInstant_ = now;
    const double seconds = std::chrono::duration<double>(now - *startInstant_).count();
    // The date is the clock's, not one counted from when this view appeared: what takes its
    // phase from it stays in step with the clock when the view is made again.
    TimelineContext context{fnd::MainActor::shared().date(), seconds};
    View content = data().content(context);
    evaluation.statistics().bodiesEvaluated++;
    reconcileOnlyChild(content, environment(), evaluation);

    const TimelineSchedule& schedule = data().schedule;
    // A paused timeline still builds its content above, but leaves no timer running.
    if (schedule.isPaused) {
        timer_.cancel();
        return;
    }
    // The floor keeps an interval of zero from firing without pause.
    double interval = std::max(1.0 / 120, schedule.interval);
    if (schedule.kind == TimelineSchedule::Kind::everyMinute) {
        const double wall = context.date.timeIntervalSinceReferenceDate();
        // Waits for the next whole minute instead of a fixed 60 seconds, so the ticks don't drift:
        // at 130 seconds the remainder is 10 and the wait 50, ending at 180.
        interval = 60 - std::fmod(wall, 60.0);
    }
    // Animation frames fall on the window's frame beat, with the other animations', and
    // "every frame" is every frame of the beat, not more often than a screen shows.
    if (schedule.kind == TimelineSchedule::Kind::animation) {
        // An interval of 0, already raised to 1/120, becomes 1/60 here before being matched to the
        // beat.
        const fnd::Instant due = WindowState::frameTickBy(now, now + fnd::seconds(std::max(1.0 / 60, interval)));
        interval = std::chrono::duration<double>(due - now).count();
    }
    // `this->` is required, as the local `schedule` hides the method.
    this->schedule(interval);
}

void TimelineElement::schedule(double seconds) {
    // Each timer fires once, and the next is armed by the following update. Cancelling first keeps
    // a single one pending when an update comes early.
    timer_.cancel();
    timer_ = fnd::MainActor::shared().postAfter(fnd::seconds(seconds), [this, alive = lifetime().token()] {
        // The token expires with the element, so a late callback doesn't touch a destroyed `this`.
        if (!alive.expired()) markDirty();
    });
}

void TimelineElement::willRemove(Evaluation& evaluation) {
    timer_.cancel();
    Element::willRemove(evaluation);
}

}  // namespace detail

GeometryReader::GeometryReader(std::function<View(const GeometryProxy&)> content)
    : View(detail::GeometryReaderElement::make(detail::GeometryReaderData{std::move(content)})) {}

Rect GeometryProxy::frame(const CoordinateSpace& space) const {
    // A proxy without a frame function answers every space with its local bounds.
    return frameFunction ? frameFunction(space) : Rect({0, 0}, size);
}

ViewThatFits::ViewThatFits(std::vector<View> candidates) : ViewThatFits(AxisSet::both(), std::move(candidates)) {}

ViewThatFits::ViewThatFits(AxisSet axes, std::vector<View> candidates)
    : View(detail::ViewThatFitsElement::make(detail::ViewThatFitsData{axes, std::move(candidates)})) {}

Canvas::Canvas(std::function<void(GraphicsContext&, Size)> renderer)
    : View(detail::CanvasElement::make(detail::CanvasData{std::move(renderer)})) {}

TimelineView::TimelineView(TimelineSchedule schedule, std::function<View(const TimelineContext&)> content)
    : View(detail::TimelineElement::make(detail::TimelineData{schedule, std::move(content)})) {}

}  // namespace ui
