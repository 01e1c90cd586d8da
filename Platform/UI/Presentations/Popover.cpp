/*
 * Shows content in a bubble with an arrow beside a view while a bool binding reads true; in a
 * compact-width window the content goes to a sheet unless it asks to stay a popover. An invisible
 * reader behind the view writes the anchor point into a shared runtime object, and the bubble's
 * own reader turns that point into the arrow's position. The edge really used comes back through a
 * callback into state, from which the next evaluation picks the side that carries the arrow.
 */
#include "Platform/UI/Presentations/Popover.h"

#include <algorithm>

#include "Platform/UI/Component.h"
#include "Platform/UI/GeometryReader.h"
#include "Platform/UI/Look/ControlLook.h"
#include "Platform/UI/Presentation.h"
#include "Platform/UI/Presentations/internal/PresentationChrome.h"
#include "Platform/UI/Presentations/internal/SheetPresentation.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Stacks.h"

namespace ui {

namespace {

using presentations::PresentationOptions;
using presentations::PresentationRuntime;

constexpr double arrowLength = 9;
constexpr double arrowWidth = 18;
constexpr double cornerRadius = 10;
constexpr double maximumWidth = 320;  // the widest a popover grows to fit its content

// The physical side of the bubble that faces the view it is attached to.
enum class Side : std::uint8_t { top, bottom, left, right };

// The bubble lies beyond the attached edge, so its opposite side faces the view. Attached to the
// leading edge in a right-to-left layout, it stands to the right of the view and its left side
// carries the arrow.
Side facingSide(Edge attachedEdge, bool isRightToLeft) {
    switch (attachedEdge) {
        case Edge::bottom: return Side::top;
        case Edge::top: return Side::bottom;
        case Edge::leading: return isRightToLeft ? Side::left : Side::right;
        case Edge::trailing: return isRightToLeft ? Side::right : Side::left;
    }
    return Side::top;
}

// The bubble's outline in its own rectangle `r`: a rounded rectangle with the arrow standing
// out of `side`, its tip `along` points from the start of that side. One outline, so that the arrow takes the
// bubble's fill, border and shadow and shows over any background.
Path bubblePath(const Rect& r, Side side, double along) {
    // Half the shorter side caps the radius, so neighbouring corner curves cannot overlap: a
    // bubble 12 points high gets at most 6, not 10.
    const double c = std::min({cornerRadius, r.width() / 2, r.height() / 2});
    const double half = arrowWidth / 2;
    // With r starting at x = 100 and along = 40 on the top side, the tip is at x = 140, 9 points
    // above the rectangle, and the arrow's base runs from 131 to 149.
    const double tip = (side == Side::top || side == Side::bottom ? r.minX() : r.minY()) + along;
    Path path;
    path.moveTo({r.minX() + c, r.minY()});
    if (side == Side::top) {
        path.lineTo({tip - half, r.minY()});
        path.lineTo({tip, r.minY() - arrowLength});
        path.lineTo({tip + half, r.minY()});
    }
    path.lineTo({r.maxX() - c, r.minY()});
    path.quadCurveTo({r.maxX(), r.minY() + c}, {r.maxX(), r.minY()});
    if (side == Side::right) {
        path.lineTo({r.maxX(), tip - half});
        path.lineTo({r.maxX() + arrowLength, tip});
        path.lineTo({r.maxX(), tip + half});
    }
    path.lineTo({r.maxX(), r.maxY() - c});
    path.quadCurveTo({r.maxX() - c, r.maxY()}, {r.maxX(), r.maxY()});
    // The outline runs clockwise, so the bottom is drawn from right to left and the left side
    // upwards; the arrow's points come in reverse order there, or the outline would cross itself.
    if (side == Side::bottom) {
        path.lineTo({tip + half, r.maxY()});
        path.lineTo({tip, r.maxY() + arrowLength});
        path.lineTo({tip - half, r.maxY()});
    }
    path.lineTo({r.minX() + c, r.maxY()});
    path.quadCurveTo({r.minX(), r.maxY() - c}, {r.minX(), r.maxY()});
    if (side == Side::left) {
        path.lineTo({r.minX(), tip + half});
        path.lineTo({r.minX() - arrowLength, tip});
        path.lineTo({r.minX(), tip - half});
    }
    path.lineTo({r.minX(), r.minY() + c});
    path.quadCurveTo({r.minX() + c, r.minY()}, {r.minX(), r.minY()});
    path.closeSubpath();
    return path;
}

// The bubble with its arrow on `side`, aimed at the runtime's anchor point (the middle of the
// side until the anchor is known), kept clear of the bubble's rounded corners.
View bubble(const View& inner, Side side, const controls::ControlPalette& palette,
            std::shared_ptr<const PresentationRuntime> runtime) {
    const bool isAlongX = side == Side::top || side == Side::bottom;
    // The side and the offsets are physical, so the outline is laid out left to right whatever the
    // layout direction of the content.
    View outline = GeometryReader([side, isAlongX, palette, runtime](const GeometryProxy& g) {
                       const double length = isAlongX ? g.size.width : g.size.height;
                       double tip = length / 2;
                       if (runtime->anchorPoint) {
                           const Rect frame = g.frame(CoordinateSpace::global());
                           const double target = isAlongX ? runtime->anchorPoint->x - frame.minX()
                                                          : runtime->anchorPoint->y - frame.minY();
                           // Keeps the arrow's base off the rounded corners: the inset is 10 + 9 =
                           // 19, so on a side of 200 a target of 5 gives 19 and one of 195 gives
                           // 181. A side of 38 or less has no such room and keeps the tip in the
                           // middle; std::clamp also needs its lower bound not to exceed the
                           // upper.
                           const double inset = cornerRadius + arrowWidth / 2;
                           if (length > 2 * inset) tip = std::clamp(target, inset, length - inset);
                       }
                       const Shape shape = Shape::custom(
                           [side, tip](const Rect& bounds) { return bubblePath(bounds, side, tip); }, "popoverBubble");
                       return View(ZStack({shape.fill(palette.panel).shadow(palette.scrim, 12, 0, 4),
                                           shape.stroke(palette.panelStroke, 0.5)}));
                   })
                       .environment<LayoutDirectionKey>(LayoutDirection::leftToRight)
                       .allowsHitTesting(false);
    return inner.background(outline);
}

struct PopoverModifier : ViewModifier<PopoverModifier> {
    Binding<bool> isPresented;
    PopoverAttachmentAnchor anchor;
    std::optional<Edge> arrowEdge;
    std::function<View()> makeContent;

    View body(Context& cx, View content) const {
        const EnvironmentValues& environment = cx.environment();
        // Kept across evaluations, because the locator writes the anchor point here and bubbles
        // made earlier hold the same object.
        auto runtime = cx.lazyState<std::shared_ptr<PresentationRuntime>>(
            "runtime", [] { return std::make_shared<PresentationRuntime>(); });
        // Starts as the requested edge and takes the edge really used once the popover has been
        // placed, so the arrow changes side when the popover flips.
        auto placed = cx.state<Edge>("placed", arrowEdge.value_or(Edge::bottom));
        auto adaptation = cx.state<PresentationAdaptation>("adaptation", PresentationAdaptation::automatic);
        auto onOptions = [adaptation](const PresentationOptions& options) {
            adaptation.set(options.compactAdaptation.value_or(PresentationAdaptation::automatic));
        };
        auto close = [isPresented = isPresented] { isPresented.set(false); };

        const bool isCompact = environment.platform().horizontalSizeClass == UserInterfaceSizeClass::compact;
        const PresentationAdaptation adapted = adaptation.get();
        if (isCompact && adapted != PresentationAdaptation::popover && adapted != PresentationAdaptation::none)
            return presentations::sheetPresentation(content, isPresented, nullptr, nullptr, makeContent, onOptions);

        const std::shared_ptr<PresentationRuntime> shared = runtime.get();
        shared->kind = PresentationRuntime::Kind::popover;
        shared->arrowEdge = placed.get();
        // The option is read when the user tries to dismiss, not when this closure is made. The
        // dismiss action given to the content calls close directly and skips this test.
        auto closeIfAllowed = [shared, close] {
            if (!shared->options.isInteractiveDismissDisabled.value_or(false)) close();
        };
        const Side side =
            facingSide(placed.get(), environment.platform().layoutDirection == LayoutDirection::rightToLeft);
        const controls::ControlPalette& palette = controls::controlPalette(environment);
        // Can run after body has returned, hence a copy of the whole modifier rather than a
        // pointer to it.
        auto make = [=, *this] {
            PresentationPlacement placement = PresentationPlacement::anchored(arrowEdge.value_or(Edge::bottom));
            // The arrow stands outside the bubble's rectangle, so the gap holds its 9 points and
            // leaves 2 between the tip and the view.
            placement.spacing = arrowLength + 2;
            auto decorate = [side, palette, shared](const View& inner, const PresentationOptions&) {
                return bubble(inner, side, palette, shared);
            };
            // Content wider than a popover (a long line of text) wraps at its width; content that
            // cannot be narrower keeps its own.
            auto size = [](const presentations::MeasureContent& measure, Size window, const PresentationOptions&) {
                Size fitted = measure(ProposedSize::unspecified());
                if (fitted.width > maximumWidth) fitted = measure({maximumWidth, std::nullopt});
                // Leaves 16 points of the window free in each direction: content 320 wide in a
                // window of 300 gets 284. The inner max keeps the size from going negative in a
                // tiny window.
                return Size{std::min(fitted.width, std::max(0.0, window.width - 16)),
                            std::min(fitted.height, std::max(0.0, window.height - 16))};
            };
            View popoverContent = makeContent().environment<DismissKey>(DismissAction{close});
            return Presentation{
                .content = presentations::presentationChrome({popoverContent, decorate, size, shared, onOptions}),
                .placement = placement,
                .isModal = true,
                .dimming = 0,
                .dismissesOnOutsideClick = true,
                .dismissesOnEscape = true,
                .onDismissRequest = closeIfAllowed,
                .onPlacement = [placed](Edge edge) { placed.set(edge); },
            };
        };
        const bool presented = isPresented.get();
        // The arrow aims at the anchor: the middle of the view, or its anchor point.
        const UnitPoint point = anchor.point.value_or(UnitPoint::center);
        View locator = GeometryReader([shared, point](const GeometryProxy& g) {
                           const Rect frame = g.frame(CoordinateSpace::global());
                           // A view at (100, 50) of size 200 by 40 with the point (0.5, 1) gives
                           // (200, 90).
                           shared->anchorPoint =
                               Point{frame.minX() + frame.width() * point.x, frame.minY() + frame.height() * point.y};
                           return Color::clear;
                       }).allowsHitTesting(false);
        if (!anchor.point) return content.background(locator).presentation(presented, make);
        // A point anchor: the popover hangs from an invisible point of the view.
        View pin = GeometryReader([=](const GeometryProxy& g) {
                       // The popover attaches to this 1 by 1 view, so it is placed from the point
                       // instead of the view's bounds, while the arrow still aims through the
                       // locator.
                       return Color::clear.frame(1, 1)
                           .presentation(presented, make)
                           .position(g.size.width * point.x, g.size.height * point.y);
                   }).allowsHitTesting(false);
        return content.background(locator).overlay(pin);
    }
};

}  // namespace

View applyPopover(const View& content, Binding<bool> isPresented, PopoverAttachmentAnchor anchor,
                  std::optional<Edge> arrowEdge, std::function<View()> makeContent) {
    return content.modifier(PopoverModifier{.isPresented = std::move(isPresented),
                                            .anchor = anchor,
                                            .arrowEdge = arrowEdge,
                                            .makeContent = std::move(makeContent)});
}

View applyPopover(const View& content, Binding<bool> isPresented, std::optional<Edge> arrowEdge,
                  std::function<View()> makeContent) {
    return applyPopover(content, std::move(isPresented), PopoverAttachmentAnchor::bounds(), arrowEdge,
                        std::move(makeContent));
}

View applyPopover(const View& content, Binding<bool> isPresented, std::function<View()> makeContent) {
    // With no edge given, the modifier falls back to the bottom one.
    return applyPopover(content, std::move(isPresented), PopoverAttachmentAnchor::bounds(), std::nullopt,
                        std::move(makeContent));
}

}  // namespace ui
