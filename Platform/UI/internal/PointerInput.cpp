/*
 * Turns a window's pointer, scroll and pinch events into actions of the elements under the
 * pointer. hitTest picks an element from the window's hit leaves, and the chain from it up to the
 * root, innermost first, decides who takes the event. A primary press opens a session that move,
 * carry and end work on until release or cancellation, while secondary clicks, hover and pinches
 * each keep their own state. Actions can rebuild the views, so elements are remembered as a
 * pointer with a lifetime token, and actions that are collected first run last.
 */
#include "Platform/UI/internal/PointerInput.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Platform/UI/Extension/ButtonElement.h"
#include "Platform/UI/Extension/ContainerElements.h"
#include "Platform/UI/Extension/InputElements.h"
#include "Platform/UI/Extension/KeyboardInput.h"
#include "Platform/UI/Extension/PresentationElement.h"
#include "Platform/UI/internal/DynamicElements.h"
#include "Platform/UI/internal/GlassElements.h"
#include "Platform/UI/internal/ScrollViewElement.h"
#include "Platform/UI/internal/WindowState.h"

namespace ui::detail {

namespace {
// A disabled subtree takes no pointer input: its gestures and hover handlers do not run.
template <class T>
T* enabledAs(Element* element) {
    // A cast of null gives null, so callers may pass a tracked element that forget has cleared.
    auto* found = dynamic_cast<T*>(element);
    return found && found->environment().platform().isEnabled ? found : nullptr;
}

// The magnify gesture of `element` that follows pinches as they run, if it has one.
const MagnifyGesture* runningPinchGesture(Element* element) {
    auto* gesture = enabledAs<GestureElement>(element);
    const MagnifyGesture* magnify = gesture ? gesture->data().gesture.magnify() : nullptr;
    // A gesture that has only the per-step `action` gives null here; handleMagnify calls that one
    // directly.
    return magnify && (magnify->changed || magnify->ended) ? magnify : nullptr;
}
}  // namespace

PointerInput::PointerInput(WindowState& window) : window_(window) {}

PointerInput::~PointerInput() {
    // The timer's callback captures this object, so it must not fire once the object is gone.
    if (session_) session_->longPressTimer.cancel();
}

PointerInput::Tracked PointerInput::track(Element* element) {
    // A null element gets an empty token, which reports itself expired like that of a destroyed
    // element.
    return Tracked{element, element ? element->lifetime().token() : std::weak_ptr<const void>{}};
}

// Session entries are set to null in place rather than erased: begin calls a long press's handler
// while it loops over the chain, and an element going away in there must not invalidate the loop.
void PointerInput::forget(Element& element) {
    std::erase_if(hovered_, [&](const Tracked& t) { return t.element == &element; });
    if (pinch_ && pinch_->target.element == &element) pinch_->target.element = nullptr;
    if (!session_) return;
    for (auto& t : session_->chain)
        if (t.element == &element) t.element = nullptr;
    if (session_->drag.element == &element) session_->drag.element = nullptr;
    if (session_->button.element == &element) session_->button.element = nullptr;
    if (session_->longPress.element == &element) session_->longPress.element = nullptr;
}

Element* PointerInput::hitTest(Point location) const {
    // Leaves are tried from last to first, so of two that overlap the later one wins. The clip is
    // tested in window coordinates, but the shape in the leaf's own, after undoing its transform.
    // A transform that cannot be inverted, such as a scale of 0, makes the leaf impossible to hit.
    const auto& leaves = window_.hitLeaves;
    for (auto it = leaves.rbegin(); it != leaves.rend(); ++it) {
        if (it->clip && !it->clip->contains(location)) continue;
        AffineTransform inverse;
        if (!it->transform.invert(inverse)) continue;
        if (!it->contains(inverse.apply(location))) continue;
        // A blocking leaf ends the search, so nothing beneath it is hit. A leaf whose element has
        // gone is only skipped, and the search goes on below.
        if (it->isBlocking) return nullptr;
        if (it->element && !it->alive.expired()) return targetOfContentShape(it->element, it->shape.boundingRect());
    }
    return nullptr;
}

Element* PointerInput::targetOfContentShape(Element* hit, const Rect& shapeBounds) {
    // A content shape widening the hit target of a button (`button.frame(...).contentShape(...)`)
    // presses the button when the view it shapes takes no pointer input itself: the modifiers
    // of that view, up to the enclosing view, hold no gesture or button.
    if (!elementAs<ContentShapeElement>(hit)) return hit;
    // The walk stops at the first element that takes part in layout or is a component, so a
    // gesture further out does not count.
    for (Element* e = hit; e && e->isTransparent() && !dynamic_cast<ComponentElement*>(e); e = e->parent())
        if (elementAs<GestureElement>(e) || elementAs<ButtonElement>(e)) return hit;
    // The nearest enabled button beneath, breadth first, inside the shape.
    const Rect area = shapeBounds.insetBy(-0.5, -0.5);
    // Going level by level finds the shallowest button first. The area was grown by half a point
    // on each side, so a button that rounding left 0.3 outside the shape still counts as enclosed.
    std::vector<Element*> level{hit};
    while (!level.empty()) {
        std::vector<Element*> next;
        for (Element* e : level)
            for (const auto& child : e->children()) {
                if (!child) continue;  // an empty view's slot
                auto* button = elementAs<ButtonElement>(child.get());
                if (button && button->isEnabled() && area.encloses(button->effectiveFrame())) return button;
                next.push_back(child.get());
            }
        level = std::move(next);
    }
    return hit;
}

bool PointerInput::isOver(Point location, const Element& element) const {
    if (element.effectiveFrame().contains(location)) return true;
    // A content shape around the element stands in for it.
    for (Element* e = hitTest(location); e; e = e->parent())
        if (e == &element) return true;
    return false;
}

// The first entry is the element itself and the last is its root. Null gives an empty chain, so a
// missed hit test needs no check of its own.
std::vector<Element*> PointerInput::chainOf(Element* element) {
    std::vector<Element*> chain;
    for (Element* e = element; e; e = e->parent()) chain.push_back(e);
    return chain;
}

Point PointerInput::localPoint(const Element& element, Point location) const {
    // Transforms pushed by effects above the element are found in the hit leaves of its
    // subtree; without one the drawing is untransformed.
    AffineTransform transform;
    // The first live leaf that has the element among its ancestors supplies the transform.
    for (const auto& leaf : window_.hitLeaves) {
        if (leaf.alive.expired()) continue;
        for (const Element* e = leaf.element; e; e = e->parent())
            if (e == &element) {
                transform = leaf.transform;
                goto found;
            }
    }
found:
    // For a frame at (100, 40) and no transform, the window point (110, 60) becomes (10, 20). If
    // the transform cannot be inverted, the location is used as it is.
    AffineTransform inverse;
    const Point point = transform.invert(inverse) ? inverse.apply(location) : location;
    const Rect box = element.effectiveFrame();
    return {point.x - box.x(), point.y - box.y()};
}

// The element must be a GestureElement, as the cast is unchecked; move and end pass the session's
// chosen drag, which was picked as one.
DragValue PointerInput::dragValue(const Session& session, const Element& element, Point location) const {
    DragValue value;
    const auto* drag = static_cast<const GestureElement&>(element).data().gesture.drag();
    const CoordinateSpace space = drag ? drag->space : CoordinateSpace::local();
    auto inSpace = [&](Point point) {
        switch (space.kind) {
            case CoordinateSpace::Kind::local: return localPoint(element, point);
            case CoordinateSpace::Kind::global: return point;
            case CoordinateSpace::Kind::named: {
                // An empty rectangle at the point carries it through frameIn, and the origin that
                // comes back is the converted point.
                const Rect named = frameIn(element, Rect(point, {0, 0}), space);
                return named.origin;
            }
        }
        return point;
    };
    // Both points are converted with the layout of this moment, so a view that follows its own
    // drag still gets a steady translation. From x 100 to 130 with the frame at 90 they are 10 and
    // 40; with the frame moved to 120 they are -20 and 10, and the difference stays 30.
    value.location = inSpace(location);
    value.startLocation = inSpace(session.start);
    value.translation = {value.location.x - value.startLocation.x, value.location.y - value.startLocation.y};
    value.velocity = session.velocity;
    value.modifiers = session.modifiers;
    // The predicted end continues the current velocity for a quarter second.
    value.predictedEndTranslation = {value.translation.width + session.velocity.width * 0.25,
                                     value.translation.height + session.velocity.height * 0.25};
    // With a start at x 10, a translation of 30 and a velocity of 400 points a second, the
    // predicted translation is 130 and the predicted end lies at 140.
    value.predictedEndLocation = {value.startLocation.x + value.predictedEndTranslation.width,
                                  value.startLocation.y + value.predictedEndTranslation.height};
    return value;
}

// The result tells whether the event was taken here. The location is kept for refreshHover, which
// has no event to go by.
bool PointerInput::handle(const PointerEvent& event) {
    location_ = event.location;
    switch (event.kind) {
        case PointerEvent::Kind::down:
            if (event.button != PointerButton::primary) {
                // Remembers what was under the press. The action runs only at release, from this
                // chain, so a release needs a press before it.
                secondaryStart_ = event.location;
                secondaryChain_.clear();
                for (Element* e : chainOf(hitTest(event.location))) secondaryChain_.push_back(track(e));
                return !secondaryChain_.empty();
            }
            // A click that only closes layers counts as taken but opens no session, so nothing
            // beneath them is pressed by it.
            if (closesLayersOutside(event.location)) return true;
            begin(event);
            return session_ != nullptr;
        case PointerEvent::Kind::moved:
            // Hover stands still while a press runs, and catches up on release, once the session
            // has ended.
            if (session_)
                move(event);
            else
                updateHover(event.location);
            return true;
        case PointerEvent::Kind::up:
            if (event.button != PointerButton::primary) return endSecondary(event);
            if (session_) end(event);
            updateHover(event.location);
            return true;
        case PointerEvent::Kind::cancelled: cancelSession(); return true;
    }
    return false;
}

bool PointerInput::closesLayersOutside(Point location) {
    // From the top down, layers that close on outside clicks close until one holds the click
    // (or stays open around it), which then takes it as usual; a click outside them all only
    // closes them.
    const std::vector<PresentationElement*> layers = window_.presentations;
    bool hasClosed = false;
    // Goes over a copy of the window's list, so the walk holds even if a layer leaves that list on
    // the way. Layers not shown have no say.
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        if (!(*layer)->isShown()) continue;
        if (!(*layer)->dismissesOnClickAt(location)) return false;
        hasClosed = true;
    }
    return hasClosed;
}

void PointerInput::begin(const PointerEvent& event) {
    // A press arriving while another is open ends that one first, so its button does not stay
    // pressed and its long press hears that it is over.
    cancelSession();
    Element* hit = hitTest(event.location);
    if (!hit) return;
    session_ = std::make_unique<Session>();
    Session& s = *session_;
    s.start = s.last = event.location;
    s.modifiers = event.modifiers;
    s.startTime = s.lastTime = window_.now();
    // A count of 0 is taken as a single click, since taps are matched against the count.
    s.clickCount = std::max(1, event.clickCount);
    for (Element* e : chainOf(hit)) s.chain.push_back(track(e));

    // A click focuses the nearest view that takes focus by clicking (text input).
    for (Element* e : chainOf(hit))
        if (KeyboardInput::takesFocusOnClick(*e)) {
            window_.setFocus(e, false);
            // Focus a click gave shows no ring (text fields draw their own); Tab brings it.
            window_.hidesFocusRing = true;
            break;
        }

    for (const Tracked& t : s.chain)
        if (enabledAs<DraggableElement>(t.element)) {
            s.draggable = t;
            break;
        }
    // Sets up what the press may become, from the inside out. A button ends the walk even when
    // disabled, so a disabled button shields whatever lies around it. A long press does not end
    // it, so a button further out can be pressed together with it.
    for (const Tracked& t : s.chain) {
        if (auto* button = elementAs<ButtonElement>(t.element)) {
            if (button->isEnabled()) {
                s.button = t;
                button->setPressed(true);
            }
            break;
        }
        if (auto* gesture = enabledAs<GestureElement>(t.element)) {
            if (gesture->data().gesture.tap()) break;  // an inner tap claims the press before outer buttons
            // Only the innermost long press is armed; one further out is passed over.
            if (const auto* longPress = gesture->data().gesture.longPress(); longPress && !s.longPress.isValid()) {
                s.longPress = t;
                if (longPress->changed) longPress->changed(true);
                const double duration = longPress->minimumDuration;
                auto alive = t.alive;
                s.longPressTimer =
                    fnd::MainActor::shared().postAfter(fnd::seconds(duration), [this, element = t.element, alive] {
                        // The token is tested before the element is used. The session is compared
                        // as well, because the press the timer was started for may have ended and
                        // another begun, and a drag that has started rules the long press out.
                        if (alive.expired() || !session_ || session_->longPress.element != element ||
                            session_->drag.isValid())
                            return;
                        const auto* g = elementAs<GestureElement>(element)->data().gesture.longPress();
                        // Set before the handler runs. From here on move starts no drag and end
                        // runs neither a tap nor the button.
                        session_->isLongPressDone = true;
                        if (session_->button.isValid())
                            static_cast<ButtonElement*>(session_->button.element)->setPressed(false);
                        if (g && g->ended) g->ended();
                        window_.setNeedsEvaluation(false);
                    });
            }
        }
    }
    window_.setNeedsRender();
}

void PointerInput::move(const PointerEvent& event) {
    Session& s = *session_;
    const fnd::Instant now = window_.now();
    const double seconds = std::chrono::duration<double>(now - s.lastTime).count();
    // The velocity is that of the latest step: 8 points in 0.016 seconds make 500 a second. When
    // no time has passed the earlier velocity stays, which avoids a division by zero.
    if (seconds > 0) s.velocity = {(event.location.x - s.last.x) / seconds, (event.location.y - s.last.y) / seconds};
    s.last = event.location;
    s.modifiers = event.modifiers;
    s.lastTime = now;
    // Measured in a straight line from the press, not along the path: 3 across and 4 down make 5,
    // and moving back makes it smaller again.
    const double distance = std::hypot(event.location.x - s.start.x, event.location.y - s.start.y);

    if (s.isCarrying) return carry(s, event.location);
    // A payload drag needs 4 points of travel, so a slightly shaky click remains a click.
    if (!s.drag.isValid() && !s.isLongPressDone && s.draggable.isValid() && distance >= 4) {
        // A payload drag starts unless a drag gesture inside the draggable view takes the move.
        bool hasInnerDrag = false;
        // Stops at the draggable view, so only gestures inside it can keep the payload drag from
        // starting.
        for (const Tracked& t : s.chain) {
            if (t.element == s.draggable.element) break;
            if (auto* gesture = t.isValid() ? enabledAs<GestureElement>(t.element) : nullptr;
                gesture && gesture->data().gesture.drag())
                hasInnerDrag = true;
        }
        if (!hasInnerDrag) {
            s.isCarrying = true;
            if (s.button.isValid()) static_cast<ButtonElement*>(s.button.element)->setPressed(false);
            s.button = {};
            s.longPressTimer.cancel();
            return carry(s, event.location);
        }
    }
    if (!s.drag.isValid() && !s.isLongPressDone) {
        // High-priority drags first, then the innermost drag that has moved far enough.
        Tracked chosen;
        // The first pass looks only at priority 2, the second at every drag. At a distance of 12,
        // an outer priority drag with a minimum of 10 beats an inner drag with a minimum of 3. At
        // 5 the outer one does not qualify yet, and the inner one takes the move.
        for (int pass = 0; pass < 2 && !chosen.isValid(); ++pass) {
            for (const Tracked& t : s.chain) {
                auto* gesture = t.isValid() ? enabledAs<GestureElement>(t.element) : nullptr;
                if (!gesture) continue;
                const auto* drag = gesture->data().gesture.drag();
                if (!drag || (pass == 0 && gesture->data().priority != 2)) continue;
                if (distance >= drag->minimumDistance) {
                    chosen = t;
                    break;
                }
            }
        }
        if (chosen.isValid()) {
            // The choice holds until the session ends. Dropping the button and the long press here
            // means that the release can only end the drag.
            s.drag = chosen;
            if (s.button.isValid()) static_cast<ButtonElement*>(s.button.element)->setPressed(false);
            s.button = {};
            if (s.longPress.isValid()) {
                s.longPressTimer.cancel();
                const auto* g = static_cast<GestureElement*>(s.longPress.element)->data().gesture.longPress();
                if (g && g->changed) g->changed(false);
                s.longPress = {};
            }
        }
    }
    if (s.drag.isValid()) {
        // The gesture is looked up again at each step, as its handler can lead to an update that
        // replaces the element's data; hence the null check.
        const auto* drag = static_cast<GestureElement*>(s.drag.element)->data().gesture.drag();
        if (drag && drag->changed) drag->changed(dragValue(s, *s.drag.element, event.location));
        window_.setNeedsRender();
        return;
    }
    // A long press fails when the pointer wanders.
    if (s.longPress.isValid() && !s.isLongPressDone) {
        const auto* g = static_cast<GestureElement*>(s.longPress.element)->data().gesture.longPress();
        if (g && distance > g->maximumDistance) {
            s.longPressTimer.cancel();
            if (g->changed) g->changed(false);
            s.longPress = {};
        }
    }
    // A pressed button shows as pressed only while the pointer is over it.
    if (s.button.isValid()) {
        // Coming back over the button shows it pressed again, as the session still holds it.
        auto* button = static_cast<ButtonElement*>(s.button.element);
        button->setPressed(isOver(event.location, *button));
    }
}

// Follows the nearest enabled drop destination under the pointer. Its isTargeted handler is called
// only when that destination changes, and the one left hears false before the new one hears true.
void PointerInput::carry(Session& session, Point location) {
    Tracked target;
    for (Element* e : chainOf(hitTest(location)))
        if (enabledAs<DropDestinationElement>(e)) {
            target = track(e);
            break;
        }
    if (target.element == session.dropTarget.element) return;
    if (session.dropTarget.isValid())
        if (const auto& targeted = static_cast<DropDestinationElement*>(session.dropTarget.element)->data().isTargeted)
            targeted(false);
    session.dropTarget = target;
    if (target.isValid())
        if (const auto& targeted = static_cast<DropDestinationElement*>(target.element)->data().isTargeted)
            targeted(true);
    window_.setNeedsRender();
}

void PointerInput::drop(Session& session, Point location) {
    // The release may come at a place no move reported, so the target is brought up to date first.
    carry(session, location);
    if (!session.dropTarget.isValid() || !session.draggable.isValid()) return;
    auto* target = static_cast<DropDestinationElement*>(session.dropTarget.element);
    // The payload is copied before any handler runs, so it does not depend on the draggable view
    // outliving them.
    const std::vector<std::string> payloads{static_cast<DraggableElement*>(session.draggable.element)->data().payload};
    if (const auto& targeted = target->data().isTargeted) targeted(false);
    if (const auto& action = target->data().action) action(payloads, localPoint(*target, location));
    window_.setNeedsRender();
}

// Also answers for interactive glass, which updateHover tracks together with the hover handlers.
bool PointerInput::isHovering(const Element& element) const {
    return std::any_of(hovered_.begin(), hovered_.end(),
                       [&](const Tracked& t) { return t.element == &element && t.isValid(); });
}

// The chain reaches up to the root, so every ancestor of the view that was hit counts as pressed
// too.
bool PointerInput::isPressing(const Element& element) const {
    if (!session_) return false;
    return std::any_of(session_->chain.begin(), session_->chain.end(),
                       [&](const Tracked& t) { return t.element == &element; });
}

void PointerInput::end(const PointerEvent& event) {
    // Taken out before any handler runs: a handler that asks finds no press under way, and one
    // that starts or cancels a session cannot destroy the one in use here.
    auto session = std::move(session_);
    Session& s = *session;
    s.modifiers = event.modifiers;
    s.longPressTimer.cancel();
    if (s.isCarrying) return drop(s, event.location);
    if (s.drag.isValid()) {
        const auto* drag = static_cast<GestureElement*>(s.drag.element)->data().gesture.drag();
        const DragValue value = dragValue(s, *s.drag.element, event.location);
        if (drag && drag->ended) drag->ended(value);
        window_.setNeedsRender();
        return;
    }
    if (s.longPress.isValid()) {
        const auto* g = static_cast<GestureElement*>(s.longPress.element)->data().gesture.longPress();
        // Sent whether or not the long press completed, so each changed(true) of a press that
        // reaches its release is matched by a false.
        if (g && g->changed) g->changed(false);
    }
    if (s.isLongPressDone) return;
    if (s.button.isValid()) static_cast<ButtonElement*>(s.button.element)->setPressed(false);

    // Every click counts: a click that continues a series (clicks 2, 3, ... in quick
    // succession) goes to a tap of that count when the chain has one, and otherwise to the
    // single taps, so four quick clicks on a stepper's arrow step four times.
    int tapCount = 1;
    // For a third click with only single and double taps in the chain, nothing matches 3 and the
    // count stays 1, so the single tap fires. On a second click the double tap matches, and the
    // single one does not fire again. Taps outside a button are not looked at.
    for (const Tracked& t : s.chain) {
        if (!t.isValid() || elementAs<ButtonElement>(t.element)) break;
        const auto* gesture = enabledAs<GestureElement>(t.element);
        const auto* tap = gesture ? gesture->data().gesture.tap() : nullptr;
        if (tap && tap->ended && tap->count == s.clickCount) {
            tapCount = s.clickCount;
            break;
        }
    }

    // The innermost tap or button takes the click; simultaneous taps fire as well.
    std::vector<std::function<void()>> actions;
    // Actions are gathered first and run after the loop, because running one can change the tree
    // that the loop and localPoint read.
    for (const Tracked& t : s.chain) {
        if (!t.isValid()) continue;
        if (auto* button = elementAs<ButtonElement>(t.element)) {
            // Runs only for the button pressed at the start, and only if the pointer is still over
            // it. Either way the button ends the walk, so taps around it do not fire.
            if (t.element == s.button.element && isOver(event.location, *button)) {
                auto alive = t.alive;
                actions.push_back([button, alive] {
                    if (!alive.expired()) button->trigger();
                });
            }
            break;
        }
        auto* gesture = enabledAs<GestureElement>(t.element);
        if (!gesture) continue;
        const auto* tap = gesture->data().gesture.tap();
        if (!tap || tap->count != tapCount || !tap->ended) continue;
        const Point local = localPoint(*t.element, event.location);
        // The tap's handler and point are copied, so a later tap still runs if an earlier action
        // removed its view. A button is called itself, hence its token is checked.
        actions.push_back([action = tap->ended, local, modifiers = event.modifiers] { action(local, modifiers); });
        if (gesture->data().priority != 1) break;
    }
    for (auto& action : actions) action();
    window_.setNeedsRender();
}

bool PointerInput::endSecondary(const PointerEvent& event) {
    auto chain = std::move(secondaryChain_);
    // A vector moved from is left in an unspecified state, so it is emptied explicitly.
    secondaryChain_.clear();
    if (!secondaryStart_) return false;
    secondaryStart_.reset();
    for (const Tracked& t : chain) {
        auto* click = t.isValid() ? enabledAs<SecondaryClickElement>(t.element) : nullptr;
        if (!click || !click->data().action) continue;
        // The first enabled element with an action decides: a release outside its frame ends the
        // click, and elements further out are not tried.
        if (!click->effectiveFrame().contains(event.location)) return false;  // released outside
        click->data().action(localPoint(*click, event.location));
        window_.setNeedsRender();
        return true;
    }
    return false;
}

void PointerInput::cancelSession() {
    if (!session_) return;
    // Cleared first, so handlers called below find no press under way. The button is released
    // without being triggered, and no tap or drop runs.
    auto session = std::move(session_);
    session->longPressTimer.cancel();
    if (session->button.isValid()) static_cast<ButtonElement*>(session->button.element)->setPressed(false);
    if (session->longPress.isValid() && !session->isLongPressDone) {
        const auto* g = static_cast<GestureElement*>(session->longPress.element)->data().gesture.longPress();
        if (g && g->changed) g->changed(false);
    }
}

// Forgetting the location makes refreshHover do nothing until the next pointer event. The point
// far outside then lets updateHover end the hovers as an ordinary move away would.
void PointerInput::exited() {
    location_.reset();
    updateHover({-1e9, -1e9});
}

void PointerInput::refreshHover() {
    // Uses the last known location, for when views may have changed under a resting pointer. It
    // keeps out of a running press, as moves do.
    if (location_ && !session_) updateHover(*location_);
}

void PointerInput::updateHover(Point location) {
    Element* hit = hitTest(location);
    const std::vector<Element*> chain = chainOf(hit);
    std::vector<Tracked> next;
    style_ = PointerStyle::automatic;
    tooltip_.clear();
    bool hasStyle = false, hasTooltip = false;
    // The innermost style and tooltip win. They are read from disabled views as well, so a
    // disabled control can still explain itself, whereas hover handlers need an enabled one.
    for (Element* e : chain) {
        if (enabledAs<HoverElement>(e)) next.push_back(track(e));
        if (!hasStyle)
            if (auto* styled = elementAs<PointerStyleElement>(e)) {
                style_ = styled->data().style;
                hasStyle = true;
            }
        if (!hasTooltip)
            if (auto* tip = elementAs<TooltipElement>(e)) {
                tooltip_ = tip->data().text;
                hasTooltip = true;
            }
        if (isInteractiveGlass(*e)) next.push_back(track(e));
    }
    std::vector<std::function<void()>> actions;
    bool changed = false;
    for (const Tracked& old : hovered_) {
        const bool stays =
            std::any_of(next.begin(), next.end(), [&](const Tracked& t) { return t.element == old.element; });
        // An element that has gone gets no call. One that left the chain but still lives hears
        // that the hover ended.
        if (stays || !old.isValid()) continue;
        changed = true;
        if (auto* hover = elementAs<HoverElement>(old.element)) {
            if (hover->data().action) actions.push_back([a = hover->data().action] { a(false); });
            if (hover->data().continuous)
                actions.push_back([a = hover->data().continuous] { a(HoverPhase{HoverPhaseKind::ended}); });
        }
    }
    for (const Tracked& now : next) {
        const bool wasHovered =
            std::any_of(hovered_.begin(), hovered_.end(), [&](const Tracked& t) { return t.element == now.element; });
        auto* hover = elementAs<HoverElement>(now.element);
        if (!wasHovered) changed = true;
        if (!hover) continue;
        if (!wasHovered && hover->data().action) actions.push_back([a = hover->data().action] { a(true); });
        // Called for every move, while the plain action hears only entering and leaving. A move
        // within the same views therefore asks for no render here.
        if (hover->data().continuous) {
            const Point local = localPoint(*now.element, location);
            actions.push_back([a = hover->data().continuous, local] {
                a(HoverPhase{HoverPhaseKind::active, local.x, local.y});
            });
        }
    }
    // Replaced before the actions run, so isHovering gives them the new state. Endings were queued
    // first, so a view being left hears of it before the next is entered.
    hovered_ = std::move(next);
    if (changed) window_.setNeedsRender();
    for (auto& action : actions) action();
}

bool PointerInput::handleScroll(const ScrollEvent& event) {
    Element* hit = hitTest(event.location);
    // A view that takes the wheel itself (a map zooms with it) comes before the scroll views
    // around it, and declines what it does not use.
    for (Element* e : chainOf(hit)) {
        auto* gesture = enabledAs<GestureElement>(e);
        const ScrollWheelGesture* wheel = gesture ? gesture->data().gesture.scrollWheel() : nullptr;
        if (!wheel || !wheel->action) continue;
        ScrollEvent local = event;
        local.location = localPoint(*e, event.location);
        // False passes the event on to the next view outwards, and in the end to the scroll views.
        if (wheel->action(local)) {
            window_.setNeedsRender();
            return true;
        }
    }
    std::vector<ScrollViewElement*> scrolls;
    for (Element* e : chainOf(hit))
        if (auto* scroll = elementAs<ScrollViewElement>(e)) scrolls.push_back(scroll);
    // A mouse wheel turns one way only: with Shift held it scrolls sideways, as desktops do.
    // Over a view that scrolls only sideways (a wide code block, a row of chips) it still
    // scrolls the page around it; only where nothing around scrolls vertically does it move
    // such a view sideways.
    const bool isShifted = event.modifiers.contains(EventModifiers::shift);
    const bool hasVerticalScroll = std::any_of(scrolls.begin(), scrolls.end(), [](ScrollViewElement* scroll) {
        return scroll->data().options.axes.contains(Axis::vertical);
    });
    for (ScrollViewElement* scroll : scrolls) {
        double deltaX = event.deltaX;
        double deltaY = event.deltaY;
        const bool scrollsSideways =
            isShifted || (!hasVerticalScroll && !scroll->data().options.axes.contains(Axis::vertical));
        // Only a purely vertical step is turned: with Shift, (0, -30) becomes (-30, 0), while a
        // trackpad's sideways movement stays as it is.
        if (deltaX == 0 && scrollsSideways) std::swap(deltaX, deltaY);
        // A scroll view that answers false hands the step on to the one around it.
        if (scroll->scrollBy(deltaX, deltaY)) return true;
    }
    return false;
}

PointerInput::Tracked PointerInput::pinchTarget(Point location) const {
    for (Element* e : chainOf(hitTest(location)))
        if (runningPinchGesture(e)) return track(e);
    return {};
}

void PointerInput::beginMagnify(Point location) {
    // Ends a pinch still open, so its handler is called before the state is replaced.
    endMagnify();
    pinch_ = Pinch{.start = location, .last = location, .target = pinchTarget(location)};
    // Remembers whether the pinch started on a gesture. One that did not never picks up a target
    // later.
    pinch_->hasTarget = pinch_->target.isValid();
}

const MagnifyGesture* PointerInput::pinchGesture(Pinch& pinch) const {
    if (pinch.target.isValid())
        if (const MagnifyGesture* magnify = runningPinchGesture(pinch.target.element)) return magnify;
    // What the pinch changed rebuilt the views around it: the view at the same place takes it on.
    if (!pinch.hasTarget) return nullptr;
    // Searches where the pinch began, not where it is now, so fingers drifting over a neighbour do
    // not hand the pinch to it.
    pinch.target = pinchTarget(pinch.start);
    return pinch.target.isValid() ? runningPinchGesture(pinch.target.element) : nullptr;
}

MagnifyValue PointerInput::pinchValue(const Pinch& pinch) const {
    const Element& element = *pinch.target.element;
    return {pinch.magnification, localPoint(element, pinch.last), localPoint(element, pinch.start)};
}

bool PointerInput::handleMagnify(const MagnifyEvent& event) {
    // A step that comes without a begin opens the pinch itself.
    if (!pinch_) beginMagnify(event.location);
    Pinch& pinch = *pinch_;
    // The scale is counted from 1, so steps of 0.1 and 0.05 give 1.15. It is held at 0 or above.
    pinch.last = event.location;
    // Platforms report each step as a change of scale: the steps add up to the pinch's scale.
    pinch.magnification = std::max(0.0, pinch.magnification + event.magnification);
    bool isHandled = false;
    // The nearest per-step action gets the raw step. The running pinch gesture below is served as
    // well, so one event can reach both.
    for (Element* e : chainOf(hitTest(event.location))) {
        auto* gesture = enabledAs<GestureElement>(e);
        const MagnifyGesture* magnify = gesture ? gesture->data().gesture.magnify() : nullptr;
        if (!magnify || !magnify->action) continue;
        MagnifyEvent local = event;
        local.location = localPoint(*e, event.location);
        magnify->action(local);
        isHandled = true;
        break;
    }
    if (const MagnifyGesture* magnify = pinchGesture(pinch)) {
        isHandled = true;
        // With a minimum of 0.01, steps of 0.004 are recognised at the third, when the scale is
        // 1.012. Recognition then lasts, even if the scale comes back to 1.
        if (!pinch.isRecognised && std::fabs(pinch.magnification - 1) >= magnify->minimumScaleDelta)
            pinch.isRecognised = true;
        if (pinch.isRecognised && event.magnification != 0 && magnify->changed) magnify->changed(pinchValue(pinch));
    }
    if (isHandled) window_.setNeedsRender();
    return isHandled;
}

void PointerInput::endMagnify() {
    if (!pinch_) return;
    // Works on a copy with the state already cleared, so an ended handler can begin a new pinch
    // without this one getting in its way.
    Pinch pinch = *pinch_;
    pinch_.reset();
    const MagnifyGesture* magnify = pinchGesture(pinch);
    // A pinch that never reached the minimum change ends silently, as its changed handler was not
    // called either.
    if (!magnify || !pinch.isRecognised || !magnify->ended) return;
    magnify->ended(pinchValue(pinch));
    window_.setNeedsRender();
}

}  // namespace ui::detail
