/*
 * Decides which animation a change runs with and turns changes into motion on screen. During
 * evaluation, moved frames and changed custom values become per-slot tracks on the element, while
 * inserted and removed elements receive a transition state holding a start time, an animation and
 * effects. During rendering, that state is turned into opacity, offset and scale from the time
 * elapsed, and further frames are requested until it ends. A removed element is handed to its
 * parent, which owns it until its removal transition has finished.
 */
#include "Platform/UI/internal/Animator.h"

#include <algorithm>
#include <cmath>

#include "Platform/UI/Extension/Element.h"
#include "Platform/UI/Extension/Evaluation.h"
#include "Platform/UI/Extension/LifecycleElements.h"
#include "Platform/UI/Extension/RenderContext.h"
#include "Platform/UI/internal/WindowState.h"

namespace ui::detail {

// The walk starts at the element itself. A changed `.animation` modifier ends it even when its
// animation is empty, so such a modifier switches animation off for what is below it. The first
// transaction modifier met also ends the walk.
std::optional<Animation> effectiveAnimation(const Element& element, const Evaluation& evaluation) {
    // The nearest `.animation(_, value)` whose value changed wins; `.transaction` modifiers
    // above may change or disable what the evaluation's transaction says.
    for (const Element* ancestor = &element; ancestor; ancestor = ancestor->parent()) {
        if (const auto* animation = elementAs<const AnimationElement>(ancestor)) {
            if (animation->didChange(evaluation)) return animation->data().animation;
        } else if (const auto* transaction = elementAs<const TransactionElement>(ancestor)) {
            // The modifier transforms a copy, so the evaluation's own transaction stays as it was
            // for elements outside this modifier.
            Transaction adjusted = evaluation.transaction;
            transaction->data().transform(adjusted);
            return adjusted.disablesAnimations ? std::nullopt : adjusted.animation;
        }
    }
    return evaluation.transaction.animation;
}

namespace {
// A cheap test that spares the ancestor walk when the transaction has no animation and the
// window's modifier flag is unset.
bool mayAnimate(const Evaluation& evaluation) {
    return evaluation.transaction.animation || evaluation.window.hasAnimationModifiers;
}
}  // namespace

// Slots 0 to 3 carry x, y, width and height. Components that did not change start no track, so a
// pure move animates the position alone.
void animateFrameChange(Element& element, const Rect& from, const Rect& to, const Evaluation& evaluation) {
    if (!mayAnimate(evaluation)) return;
    const auto animation = effectiveAnimation(element, evaluation);
    if (!animation) return;
    const fnd::Instant now = evaluation.window.now();
    const double values[4][2] = {
        {from.x(), to.x()}, {from.y(), to.y()}, {from.width(), to.width()}, {from.height(), to.height()}};
    for (std::uint8_t slot = 0; slot < 4; ++slot) {
        if (values[slot][0] == values[slot][1]) continue;
        // Starts from the value on screen, not the old target: if x is shown at 40 on its way to
        // 100 when the target becomes 200, the new track runs from 40 to 200 without a jump.
        const double presented = element.presentedValue(slot, values[slot][0], now);
        element.animate(slot, presented, values[slot][1], *animation, now);
    }
    evaluation.window.setNeedsRender();
}

// Applies the same tests as animateFrameChange but compares no frames and starts no track.
bool mayAnimateFrame(const Element& element, const Evaluation& evaluation) {
    return mayAnimate(evaluation) && effectiveAnimation(element, evaluation).has_value();
}

// Slots 0 to 3 already hold the frame's tracks, so a custom value needs another slot. Unlike
// animateFrameChange, this requests no render; the result tells the caller whether a track
// started.
bool animateValue(Element& element, std::uint8_t slot, double from, double to, const Evaluation& evaluation) {
    if (from == to || !mayAnimate(evaluation)) return false;
    const auto animation = effectiveAnimation(element, evaluation);
    if (!animation) return false;
    const fnd::Instant now = evaluation.window.now();
    element.animate(slot, element.presentedValue(slot, from, now), to, *animation, now);
    return true;
}

namespace {

// The transition declared on the element or on the transparent chain just inside it.
const Transition* declaredTransition(Element& element) {
    // Descends only through transparent elements with exactly one child. Past a branch or a
    // visible element, a transition belongs to a part of the content, not to the whole.
    for (Element* e = &element; e;) {
        if (const auto* transition = elementAs<const TransitionElement>(e)) return &transition->data().transition;
        if (!e->isTransparent() || e->children().size() != 1) break;
        e = e->children().front().get();
    }
    return nullptr;
}

// Returns null when nothing should animate; callers then show or destroy the element at once.
std::unique_ptr<Element::TransitionState> makeTransition(Element& element, const Evaluation& evaluation,
                                                         bool isRemoval) {
    if (!mayAnimate(evaluation)) return nullptr;
    const Transition* declared = declaredTransition(element);
    // A removal looks its animation up from the parent, so modifiers on or inside the removed
    // element have no say; an insertion starts at the element itself.
    Element* context = isRemoval && element.parent() ? element.parent() : &element;
    std::optional<Animation> animation = effectiveAnimation(*context, evaluation);
    // The transition's own animation takes precedence over the one found above, but is reached
    // only if mayAnimate passed.
    if (declared && declared->animationValue()) animation = declared->animationValue();
    if (!animation) return nullptr;
    auto state = std::make_unique<Element::TransitionState>();
    state->isRemoval = isRemoval;
    state->start = evaluation.window.now();
    state->animation = *animation;
    // Views without a declared transition fade.
    state->transition = declared ? *declared : Transition::opacity();
    return state;
}

}  // namespace

// Below a new parent the parent's transition already carries the content; a second one here would
// apply the effects twice.
void beginInsertion(Element& element, const Evaluation& evaluation) {
    if (!element.parent() || element.parent()->isNew()) return;  // only the outermost inserted view transitions
    auto state = makeTransition(element, evaluation, false);
    if (!state) return;
    element.setTransition(std::move(state));
    evaluation.window.setNeedsRender();
}

// Takes ownership: on each early return the element is destroyed when the function ends. The
// transition is set before the hand-over because renderRemoving dereferences it without a check.
void keepWhileLeaving(std::unique_ptr<Element> element, const Evaluation& evaluation) {
    Element* parent = element->parent();
    if (!parent) return;
    auto state = makeTransition(*element, evaluation, true);
    if (!state) return;
    element->setTransition(std::move(state));
    parent->keepLeaving(std::move(element));
    evaluation.window.setNeedsRender();
}

namespace {

// How far a transition has gone from its hidden state (0) to shown (1).
double shownFraction(const Element::TransitionState& state, fnd::Instant now, bool& isFinished) {
    const double elapsed = std::chrono::duration<double>(now - state.start).count();
    isFinished = state.animation.isFinished(elapsed);
    const double progress = isFinished ? 1 : state.animation.progress(elapsed);
    // Removals run the same scale backwards: at progress 0.25 an inserted view is 0.25 shown, a
    // leaving one 0.75.
    return state.isRemoval ? 1 - progress : progress;
}

}  // namespace

// The element must have a transition.
void renderWithTransition(Element& element, RenderContext& context) {
    bool isFinished = false;
    const auto& state = *element.transition();
    const double shown = shownFraction(state, context.now, isFinished);
    if (isFinished && !state.isRemoval) {
        // This releases the object `state` refers to, so `state` must not be read afterwards.
        element.setTransition(nullptr);
        element.draw(context);
        return;
    }
    // Keeps frames coming about every 16 ms while the transition runs.
    context.window.requestFrameAt(context.now + std::chrono::milliseconds(16));
    const double hidden = 1 - shown;
    const Rect box = element.effectiveFrame();
    const bool isRightToLeft = element.environment().platform().layoutDirection == LayoutDirection::rightToLeft;
    double opacity = 1, dx = 0, dy = 0, scale = 1;
    UnitPoint anchor = UnitPoint::center;
    const auto& effects = state.isRemoval ? state.transition.removal() : state.transition.insertion();
    for (const auto& effect : effects) {
        switch (effect.kind) {
            case Transition::Effect::Kind::opacity: opacity *= shown; break;
            case Transition::Effect::Kind::scale:
                // Goes from the effect's scale to 1: with scale 0.5 and half shown, the factor is
                // 0.75. Several scale effects multiply, but the last one's anchor serves them all.
                scale *= effect.scale + (1 - effect.scale) * shown;
                anchor = effect.anchor;
                break;
            case Transition::Effect::Kind::offset:
                dx += (isRightToLeft ? -effect.x : effect.x) * hidden;
                dy += effect.y * hidden;
                break;
            case Transition::Effect::Kind::move: {
                // Moves by the view's own size toward the edge.
                const bool isLeading = effect.edge == Edge::leading, isTrailing = effect.edge == Edge::trailing;
                if (isLeading || isTrailing) {
                    // Leading is left (-1) in left-to-right layouts and right (+1) otherwise;
                    // trailing is the reverse. A 200 wide view entering from trailing, left to
                    // right and a quarter shown, sits 150 to the right.
                    const double direction = (isLeading != isRightToLeft) ? -1 : 1;
                    dx += direction * box.width() * hidden;
                } else {
                    dy += (effect.edge == Edge::top ? -1 : 1) * box.height() * hidden;
                }
                break;
            }
        }
    }
    const bool hasTransform = dx != 0 || dy != 0 || scale != 1;
    if (hasTransform) {
        const double ax = box.x() + (isRightToLeft ? 1 - anchor.x : anchor.x) * box.width();
        const double ay = box.y() + anchor.y * box.height();
        // Moves the anchor to the origin, scales, then moves it back. The offset is added in the
        // last step so that it is not scaled.
        AffineTransform transform = AffineTransform::translation(-ax, -ay)
                                        .concatenating(AffineTransform::scale(scale, scale))
                                        .concatenating(AffineTransform::translation(ax + dx, ay + dy));
        context.pushTransform(transform);
    }
    if (opacity < 1) context.pushLayer(display::PushLayer{opacity, 0, std::nullopt});
    // A leaving view is drawn but takes no input.
    const bool wasHitTesting = context.isHitTestingEnabled;
    if (state.isRemoval) context.isHitTestingEnabled = false;
    element.draw(context);
    // Restores the saved value instead of true, so a view leaving inside another leaving view does
    // not turn input back on for the rest of the outer one.
    context.isHitTestingEnabled = wasHitTesting;
    // Each pop repeats the condition of its push, in reverse order; changing one without the other
    // unbalances the context's stack.
    if (opacity < 1) context.pop();
    if (hasTransform) context.pop();
}

void renderRemoving(Element& element, RenderContext& context) {
    if (element.removing().empty()) return;
    // Finished views are dropped before drawing, so none is drawn once its time is over.
    element.dropLeft([&](const Element& leaving) {
        bool isFinished = false;
        shownFraction(*leaving.transition(), context.now, isFinished);
        return isFinished;
    });
    for (const auto& leaving : element.removing()) leaving->render(context);
}

}  // namespace ui::detail
