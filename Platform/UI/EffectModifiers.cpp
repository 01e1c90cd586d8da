/*
 * Wraps views in elements that change how they are drawn: moved, scaled, rotated, faded, clipped,
 * blurred, shadowed or paired with a second view. The functions at the end pack their arguments
 * into a data record, and the elements read it back through data(). An update starts animations
 * from the last value to the new one; a later draw reads the value for the current moment, pushes
 * one state onto the context, renders the children and pops it. Each push needs its pop, or the
 * state would leak into whatever is drawn next.
 */
#include <algorithm>
#include <cmath>

#include "Platform/UI/Extension/AccessibilityBuilder.h"
#include "Platform/UI/Extension/Evaluation.h"
#include "Platform/UI/Extension/RenderContext.h"
#include "Platform/UI/Extension/StackLayout.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/internal/Animator.h"
#include "Platform/UI/internal/EffectElements.h"
#include "Platform/UI/internal/WindowState.h"

namespace ui::detail {

namespace {
// Animation tracks are told apart by slot, so x and y need different ones to move independently.
// Opacity has a single value and uses the first.
constexpr std::uint8_t slotX = Element::firstCustomSlot;
constexpr std::uint8_t slotY = Element::firstCustomSlot + 1;
}  // namespace

// --- Transforms -------------------------------------------------------------------------------

void TransformElement::update(Evaluation& evaluation) {
    const TransformData& transform = data();
    // The first update has no earlier value to start from, so the content appears at its target
    // without animating.
    if (hasLast_) {
        animateValue(*this, slotX, lastX_, transform.x, evaluation);
        animateValue(*this, slotY, lastY_, transform.y, evaluation);
    }
    // Must be computed before the last values are overwritten below, or it would always be false.
    const bool isChanged = hasLast_ && (lastX_ != transform.x || lastY_ != transform.y);
    lastX_ = transform.x;
    lastY_ = transform.y;
    hasLast_ = true;
    updateContent(evaluation, transform.content);
    // What is drawn of the content moved where its frames did not.
    if (isChanged) placeAgainWhatFollowsPosition();
}

// Builds the transform for the given values, so the same code serves both the target values and
// the animated ones. An offset ignores the box and the anchor; in a right-to-left layout only its
// x changes sign, so (10, 5) moves the content by (-10, 5).
AffineTransform TransformElement::matrix(double x, double y, const Rect& box) const {
    const TransformData& transform = data();
    const bool isMirrored = isRightToLeft(*this);
    if (transform.kind == TransformData::Kind::offset) return AffineTransform::translation(isMirrored ? -x : x, y);
    // The anchor is a fraction of the box, mirrored horizontally in right-to-left layouts. With a
    // box at x 100 of width 200, an anchor of 0.25 gives 150, or 250 when mirrored.
    const double ax = box.x() + (isMirrored ? 1 - transform.anchor.x : transform.anchor.x) * box.width();
    const double ay = box.y() + transform.anchor.y * box.height();
    // A rotation carries its angle in x, in radians, and leaves y unused.
    const AffineTransform core = transform.kind == TransformData::Kind::scale
                                     ? AffineTransform::scale(x, y)
                                     : AffineTransform::rotation(Angle::fromRadians(x));
    // Moving to the anchor and back could leave a rounding residue, so the exact identity is
    // returned for draw to recognise.
    if (core.isIdentity()) return core;
    // The order matters: the anchor goes to the origin, the core is applied, then the anchor goes
    // back. Scaling by 2 about x 50 takes the point 60 to 10, then 20, then 70.
    return AffineTransform::translation(-ax, -ay).concatenating(core).concatenating(
        AffineTransform::translation(ax, ay));
}

// Uses the target values and the laid-out frame, whereas draw uses the presented ones, so the two
// differ while an animation runs.
AffineTransform TransformElement::laidOutMatrix() const { return matrix(data().x, data().y, frame()); }

void TransformElement::draw(RenderContext& context) {
    const TransformData& transform = data();
    // Both values are read before the tracks are pruned, so this frame still sees a track that is
    // about to go.
    const double x = presentedValue(slotX, transform.x, context.now);
    const double y = presentedValue(slotY, transform.y, context.now);
    // Keeps the animation going by asking for another frame 16 ms later, about 60 a second. An
    // element without tracks skips this and asks for nothing.
    if (!tracks().empty() && pruneTracks(context.now))
        context.window.requestFrameAt(context.now + std::chrono::milliseconds(16));
    const AffineTransform drawn = matrix(x, y, presentedFrame());
    if (drawn.isIdentity()) return renderChildren(context);
    context.pushTransform(drawn);
    renderChildren(context);
    context.pop();
}

std::string TransformElement::dumpName() const {
    // Indexed by the numeric value of kind, so the names must stay in the enum's order.
    static const char* names[] = {"Offset", "Scale", "Rotation"};
    return names[std::size_t(data().kind)];
}

// --- Opacity --------------------------------------------------------------------------------------

void OpacityElement::update(Evaluation& evaluation) {
    // Starts from the previous target, which is empty on the first update, so a new view does not
    // fade in from here.
    if (last_) animateValue(*this, slotX, *last_, data().value, evaluation);
    last_ = data().value;
    updateContent(evaluation, data().content);
}

void OpacityElement::draw(RenderContext& context) {
    // Clamped again although opacity() limits the target, so that an interpolated value outside 0
    // to 1 never reaches the layer.
    const double opacity = std::clamp(presentedValue(slotX, data().value, context.now), 0.0, 1.0);
    if (!tracks().empty() && pruneTracks(context.now))
        context.window.requestFrameAt(context.now + std::chrono::milliseconds(16));
    // Full opacity needs no layer, so the children draw straight into the context.
    if (opacity >= 1) return renderChildren(context);
    // A fully transparent view takes no input.
    const bool wasHitTesting = context.isHitTestingEnabled;
    // Only ever switched off, never on, so a subtree inside another transparent view stays without
    // input. The children are still rendered.
    if (opacity <= 0) context.isHitTestingEnabled = false;
    // The opacity goes on one layer around all the children, not on each child.
    context.pushLayer(display::PushLayer{opacity, 0, std::nullopt});
    renderChildren(context);
    context.pop();
    // The context is shared with views drawn later, so the earlier setting has to come back.
    context.isHitTestingEnabled = wasHitTesting;
}

// --- Clipping ---------------------------------------------------------------------------------------

void ClipElement::draw(RenderContext& context) {
    // Without a shape the clip is the plain frame. Both cases use the presented frame, so the clip
    // follows a frame that is animating.
    const Path path = data().shape ? data().shape->path(presentedFrame(), environment().platform().layoutDirection)
                                   : Path(presentedFrame());
    context.pushClip(path);
    renderChildren(context);
    context.pop();
}

// --- Shadow and blur ----------------------------------------------------------------------------------

void LayerEffectElement::draw(RenderContext& context) {
    const LayerEffectData& effect = data();
    display::PushLayer layer;
    // The radius has two meanings: the blur's when isBlur is set, otherwise the shadow's further
    // down.
    if (effect.isBlur) layer.blurRadius = effect.radius;
    layer.saturation = effect.saturation;
    layer.brightness = effect.brightness;
    if (effect.shadowColor) {
        // Resolved against the environment first, since the opacity tested below is that of the
        // resolved colour.
        const ResolvedColor color = effect.shadowColor->resolve(environment());
        // A shadow nobody can see (a surface that lifts only when raised) draws its content
        // as it is: a layer would be drawn whole, and its shadow looked up, every frame.
        if (color.opacity <= 0 && !effect.isBlur && layer.saturation == 1 && layer.brightness == 0)
            return renderChildren(context);
        // The qualifier is required: the local variable hides the function of the same name in its
        // own initializer. Right-to-left layouts flip the shadow's x, so 4 becomes -4.
        const bool isRightToLeft = detail::isRightToLeft(*this);
        layer.shadow = display::Shadow{color, effect.radius, isRightToLeft ? -effect.x : effect.x, effect.y};
    }
    // Reached even when no effect is set, which is how compositingGroup gets its layer.
    context.pushLayer(layer);
    renderChildren(context);
    context.pop();
}

std::string LayerEffectElement::dumpName() const {
    // The first match wins: a blur is named before a colour adjustment, and that before a shadow.
    if (data().isBlur) return "Blur";
    if (data().saturation != 1 || data().brightness != 0) return "ColorAdjustment";
    return data().shadowColor ? "Shadow" : "CompositingGroup";
}

// --- Layers -------------------------------------------------------------------------------------------

void LayerElement::update(Evaluation& evaluation) {
    // The content is child 0 and the layer child 1; measuring, drawing and accessibility all rely
    // on these positions.
    reconcileChildAt(0, data().content, environment(), evaluation);
    reconcileChildAt(1, data().layer, environment(), evaluation);
}

std::span<Element* const> LayerElement::subviewsOf(std::size_t index) {
    // The layer's subviews are the content's followed by the layer view's, each kept by the
    // element that gathered them: nothing is gathered anew for each measurement.
    const std::span<Element* const> all = childSubviews();
    Element* const content = children().empty() ? nullptr : children()[0].get();
    // A transparent content stands for its own subviews, any other for itself, and a missing one
    // for none. If a transparent content has 3 subviews and the layer adds 1, index 0 yields the
    // first 3 and index 1 the last.
    const std::size_t contentCount = !content ? 0 : content->isTransparent() ? content->childSubviews().size() : 1;
    return index == 0 ? all.first(contentCount) : all.subspan(contentCount);
}

Size LayerElement::computeSize(const ProposedSize& proposal, LayoutPass& pass) {
    // Only the content decides the size, so a larger layer view does not make the element grow.
    return measureSubviews(subviewsOf(0), proposal, pass);
}

void LayerElement::placeChildren(LayoutPass& pass) {
    // The content as it was measured; the layer proposed the content's size.
    placeSubviewsIn(*this, subviewsOf(0), Rect({0, 0}, frame().size), placedProposal(), Alignment::center, pass);
    placeSubviewsIn(*this, subviewsOf(1), Rect({0, 0}, frame().size), data().alignment, pass);
}

std::optional<double> LayerElement::explicitGuide(const AlignmentKey& key, Size size, LayoutPass& pass) {
    const auto content = subviewsOf(0);
    // With no subview or several there is no single one whose guide could speak for the element.
    if (content.size() != 1) return std::nullopt;
    return content.front()->explicitGuide(key, size, pass);
}

void LayerElement::draw(RenderContext& context) {
    // Either child may be absent or null, so each use below checks first.
    Element* content = children().size() > 0 ? children()[0].get() : nullptr;
    Element* layer = children().size() > 1 ? children()[1].get() : nullptr;
    switch (data().kind) {
        case LayerData::Kind::background:
            if (layer) layer->render(context);
            if (content) content->render(context);
            break;
        case LayerData::Kind::overlay:
            if (content) content->render(context);
            if (layer) layer->render(context);
            break;
        case LayerData::Kind::mask: {
            // The content shows where the mask view lies.
            const Rect maskFrame = layer ? layer->effectiveFrame() : presentedFrame();
            context.pushClip(Path(maskFrame));
            if (content) content->render(context);
            context.pop();
            break;
        }
    }
    // Runs after the mask's pop, so its drawing is not limited by that clip.
    renderRemoving(*this, context);
}

void LayerElement::buildAccessibility(AccessibilityBuilder& builder) {
    // A mask view only limits what shows, so the content alone is described.
    if (data().kind == LayerData::Kind::mask) {
        if (!children().empty() && children()[0]) children()[0]->buildAccessibility(builder);
        return;
    }
    buildChildrenAccessibility(builder);
}

std::string LayerElement::dumpName() const {
    static const char* names[] = {"Background", "Overlay", "Mask"};
    return names[std::size_t(data().kind)];
}

// --- Modifier functions ---------------------------------------------------------------------------------

View offset(const View& content, double x, double y) {
    // An offset has no use for the anchor; the centre merely fills the field.
    return wrap<TransformElement>(content, TransformData{{}, TransformData::Kind::offset, x, y, UnitPoint::center});
}

View scaleEffect(const View& content, double x, double y, UnitPoint anchor) {
    return wrap<TransformElement>(content, TransformData{{}, TransformData::Kind::scale, x, y, anchor});
}

View rotationEffect(const View& content, Angle angle, UnitPoint anchor) {
    // The angle travels as x, and matrix turns it back into an Angle.
    return wrap<TransformElement>(content, TransformData{{}, TransformData::Kind::rotation, angle.radians, 0, anchor});
}

View opacity(const View& content, double value) {
    return wrap<OpacityElement>(content, OpacityData{{}, std::clamp(value, 0.0, 1.0)});
}

View hidden(const View& content) { return wrap<HiddenElement>(content, HiddenData{}); }

View clipped(const View& content) { return wrap<ClipElement>(content, ClipData{{}, std::nullopt}); }

View clipShape(const View& content, const Shape& shape) { return wrap<ClipElement>(content, ClipData{{}, shape}); }

View shadow(const View& content, const Color& color, double radius, double x, double y) {
    return wrap<LayerEffectElement>(content, LayerEffectData{{}, color, radius, x, y, false});
}

View blur(const View& content, double radius) {
    return wrap<LayerEffectElement>(content, LayerEffectData{{}, std::nullopt, radius, 0, 0, true});
}

View compositingGroup(const View& content) { return wrap<LayerEffectElement>(content, LayerEffectData{}); }

View colorAdjustment(const View& content, double saturation, double brightness) {
    LayerEffectData data;
    // Saturation has no upper limit, while brightness stays within -1 to 1.
    data.saturation = std::max(0.0, saturation);
    data.brightness = std::clamp(brightness, -1.0, 1.0);
    return wrap<LayerEffectElement>(content, std::move(data));
}

namespace {
View layered(const View& content, const View& layer, Alignment alignment, LayerData::Kind kind) {
    // With empty content the layer is dropped too, so a background never appears behind nothing.
    if (content.isEmpty()) return content;
    return wrap<LayerElement>(content, LayerData{{}, layer, alignment, kind});
}
}  // namespace

View background(const View& content, const View& layer, Alignment alignment) {
    return layered(content, layer, alignment, LayerData::Kind::background);
}

View backgroundStyle(const View& content, const ShapeStyle* style, const Shape* shape) {
    // Null pointers select the defaults: a rectangle for the shape and a default ShapeStyle for
    // the fill.
    const Shape fillShape = shape ? *shape : Rectangle();
    return background(content, fillShape.fill(style ? *style : ShapeStyle()), Alignment::center);
}

View backgroundColor(const View& content, const Color& color, const Shape* shape) {
    const ShapeStyle style(color);
    return backgroundStyle(content, &style, shape);
}

View overlay(const View& content, const View& layer, Alignment alignment) {
    return layered(content, layer, alignment, LayerData::Kind::overlay);
}

View overlayStyle(const View& content, const ShapeStyle& style, const Shape& shape) {
    return overlay(content, shape.fill(style), Alignment::center);
}

View mask(const View& content, const View& maskView, Alignment alignment) {
    return layered(content, maskView, alignment, LayerData::Kind::mask);
}

}  // namespace ui::detail
