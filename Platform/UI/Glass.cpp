/*
 * Wraps views in glass elements and draws them. The wrapping functions store the settings in
 * elements; on drawing, a container puts its id and spacing into the render context, and each
 * glass element below it copies them into the region it emits, which ties neighbouring shapes to
 * one group. Ids and transitions are read from the wrappers around the glass.
 */
#include "Platform/UI/Glass.h"

#include "Platform/UI/Extension/RenderContext.h"
#include "Platform/UI/internal/GlassElements.h"
#include "Platform/UI/internal/PointerInput.h"
#include "Platform/UI/internal/WindowState.h"

namespace ui {

namespace detail {

bool isInteractiveGlass(const Element& element) {
    const auto* glass = elementAs<const GlassElement>(&element);
    return glass && glass->data().glass.isInteractive();
}

void GlassElement::draw(RenderContext& context) {
    const GlassData& glass = data();
    // Identity glass emits no region and adds no hit area of its own; only the children are drawn.
    if (glass.glass.variant() == GlassVariant::identity) return renderChildren(context);
    display::GlassRegion region;
    region.shape = glass.shape.path(presentedFrame(), environment().platform().layoutDirection);
    region.variant = glass.glass.variant();
    if (glass.glass.tintColor()) region.tint = glass.glass.tintColor()->resolve(environment());
    region.isInteractive = glass.glass.isInteractive();
    if (region.isInteractive) {
        region.isHovered = window()->pointer->isHovering(*this);
        region.isPressed = window()->pointer->isPressing(*this);
    }
    region.colorScheme = environment().platform().colorScheme;
    region.containerId = context.glassContainer;
    region.containerSpacing = context.glassSpacing;
    // The identity and transition set just outside the glass, for morphing between frames.
    for (const Element* e = parent(); e && e->isTransparent(); e = e->parent()) {
        // The walk goes outwards, so the empty check keeps the innermost id. The namespace prefix
        // keeps equal ids from different namespaces apart.
        if (const auto* identified = elementAs<const GlassIdElement>(e); identified && region.glassId.empty())
            region.glassId = std::to_string(identified->data().ns.id) + ":" + identified->data().id.description();
        if (const auto* transition = elementAs<const GlassTransitionElement>(e))
            region.transition = transition->data().transition;
    }
    // The region goes out before the children so that the content lands on top of the glass. It is
    // moved from here, which is why the hit shape below is computed afresh.
    context.draw(std::move(region));
    context.addHitLeaf(*this, glass.shape.path(presentedFrame(), environment().platform().layoutDirection));
    renderChildren(context);
}

void GlassContainerElement::draw(RenderContext& context) {
    static std::uint64_t nextContainer = 0;
    // Zero means not yet numbered. The id is given on the first draw and kept, so later draws of
    // this element report the same container.
    if (id_ == 0) id_ = ++nextContainer;
    const std::uint64_t savedContainer = context.glassContainer;
    const double savedSpacing = context.glassSpacing;
    context.glassContainer = id_;
    context.glassSpacing = data().spacing.value_or(defaultGlassContainerSpacing);
    renderChildren(context);
    // Putting the outer values back lets containers nest, and keeps glass drawn after this one out
    // of its group.
    context.glassContainer = savedContainer;
    context.glassSpacing = savedSpacing;
}

View glassEffect(const View& content, const Glass* glass, const Shape* shape) {
    // A null glass means regular and a null shape means a capsule; given values are copied into
    // the element's data.
    return wrap<GlassElement>(content,
                              GlassData{{}, glass ? *glass : Glass::regular(), shape ? *shape : Shape(Capsule())});
}

View glassEffectID(const View& content, const AnyHashable& id, Namespace ns) {
    return wrap<GlassIdElement>(content, GlassIdData{{}, id, ns});
}

View glassEffectTransition(const View& content, GlassEffectTransition transition) {
    return wrap<GlassTransitionElement>(content, GlassTransitionData{{}, transition});
}

}  // namespace detail

// No spacing is stored here; the default of 20 is filled in when the container draws.
GlassEffectContainer::GlassEffectContainer(View content) : GlassEffectContainer(std::nullopt, std::move(content)) {}

GlassEffectContainer::GlassEffectContainer(std::optional<double> spacing, View content)
    : View(detail::wrap<detail::GlassContainerElement>(content, detail::GlassContainerData{{}, spacing})) {}

}  // namespace ui
