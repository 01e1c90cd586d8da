#include "Platform/UI/Presentations/Popover.h"

#include <algorithm>

#include "Platform/UI/Component.h"
#include "Platform/UI/Controls/internal/ControlLook.h"
#include "Platform/UI/GeometryReader.h"
#include "Platform/UI/Presentation.h"
#include "Platform/UI/Presentations/internal/PresentationChrome.h"
#include "Platform/UI/Presentations/internal/SheetPresentation.h"
#include "Platform/UI/Shape.h"

namespace ui {

namespace {

using presentations::PresentationOptions;
using presentations::PresentationRuntime;

constexpr double arrowLength = 9;
constexpr double arrowWidth = 18;
constexpr double cornerRadius = 10;

// The physical side of the bubble that faces the view it is attached to.
enum class Side : std::uint8_t { top, bottom, left, right };

Side facingSide(Edge attachedEdge, bool isRightToLeft) {
    switch (attachedEdge) {
        case Edge::bottom: return Side::top;
        case Edge::top: return Side::bottom;
        case Edge::leading: return isRightToLeft ? Side::left : Side::right;
        case Edge::trailing: return isRightToLeft ? Side::right : Side::left;
    }
    return Side::top;
}

// A triangle pointing out of the bubble's `side`.
Shape arrowShape(Side side) {
    return Shape::custom(
        [side](const Rect& r) {
            Path path;
            switch (side) {
                case Side::top:
                    path.addLines({{r.minX(), r.maxY()}, {r.midX(), r.minY()}, {r.maxX(), r.maxY()}});
                    break;
                case Side::bottom:
                    path.addLines({{r.minX(), r.minY()}, {r.midX(), r.maxY()}, {r.maxX(), r.minY()}});
                    break;
                case Side::left:
                    path.addLines({{r.maxX(), r.minY()}, {r.minX(), r.midY()}, {r.maxX(), r.maxY()}});
                    break;
                case Side::right:
                    path.addLines({{r.minX(), r.minY()}, {r.maxX(), r.midY()}, {r.minX(), r.maxY()}});
                    break;
            }
            path.closeSubpath();
            return path;
        },
        "popoverArrow");
}

// The bubble with its arrow on `side`, aimed at the runtime's anchor point (the middle of the
// side until the anchor is known), kept clear of the bubble's rounded corners.
View bubble(const View& inner, Side side, const controls::ControlPalette& palette,
            std::shared_ptr<const PresentationRuntime> runtime) {
    const bool isVertical = side == Side::top || side == Side::bottom;
    View arrow = arrowShape(side)
                     .fill(palette.panel)
                     .frame(isVertical ? arrowWidth : arrowLength, isVertical ? arrowLength : arrowWidth);
    // The arrow is placed in physical (left-to-right) coordinates, just outside the side.
    double dx = 0, dy = 0;
    switch (side) {
        case Side::top: dy = -1; break;
        case Side::bottom: dy = 1; break;
        case Side::left: dx = -1; break;
        case Side::right: dx = 1; break;
    }
    const RoundedRectangle shape(cornerRadius, RoundedCornerStyle::continuous);
    View arrowLayer = GeometryReader([arrow, dx, dy, runtime](const GeometryProxy& g) {
                          double x = g.size.width / 2 + dx * (g.size.width / 2 + arrowLength / 2 - 0.5);
                          double y = g.size.height / 2 + dy * (g.size.height / 2 + arrowLength / 2 - 0.5);
                          if (runtime->anchorPoint) {
                              const Rect frame = g.frame(CoordinateSpace::global());
                              const double inset = cornerRadius + arrowWidth / 2;
                              auto along = [inset](double target, double length) {
                                  return length > 2 * inset ? std::clamp(target, inset, length - inset) : length / 2;
                              };
                              if (dy != 0)
                                  x = along(runtime->anchorPoint->x - frame.minX(), g.size.width);
                              else
                                  y = along(runtime->anchorPoint->y - frame.minY(), g.size.height);
                          }
                          return arrow.position(x, y);
                      })
                          .environment<LayoutDirectionKey>(LayoutDirection::leftToRight)
                          .allowsHitTesting(false);
    return inner.background(shape.fill(palette.panel).shadow(palette.scrim, 12, 0, 4))
        .overlay(shape.strokeBorder(palette.panelStroke, 0.5).allowsHitTesting(false))
        .overlay(arrowLayer);
}

struct PopoverModifier : ViewModifier<PopoverModifier> {
    Binding<bool> isPresented;
    PopoverAttachmentAnchor anchor;
    std::optional<Edge> arrowEdge;
    std::function<View()> makeContent;

    View body(Context& cx, View content) const {
        const EnvironmentValues& environment = cx.environment();
        auto runtime = cx.lazyState<std::shared_ptr<PresentationRuntime>>(
            "runtime", [] { return std::make_shared<PresentationRuntime>(); });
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
        auto closeIfAllowed = [shared, close] {
            if (!shared->options.isInteractiveDismissDisabled.value_or(false)) close();
        };
        const Side side =
            facingSide(placed.get(), environment.platform().layoutDirection == LayoutDirection::rightToLeft);
        const controls::ControlPalette& palette = controls::controlPalette(environment);
        auto make = [=, *this] {
            PresentationPlacement placement = PresentationPlacement::anchored(arrowEdge.value_or(Edge::bottom));
            placement.spacing = arrowLength + 2;
            auto decorate = [side, palette, shared](const View& inner, const PresentationOptions&) {
                return bubble(inner, side, palette, shared);
            };
            auto size = [](Size ideal, Size window, const PresentationOptions&) {
                return Size{std::min(ideal.width, std::max(0.0, window.width - 16)),
                            std::min(ideal.height, std::max(0.0, window.height - 16))};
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
                           shared->anchorPoint =
                               Point{frame.minX() + frame.width() * point.x, frame.minY() + frame.height() * point.y};
                           return Color::clear;
                       }).allowsHitTesting(false);
        if (!anchor.point) return content.background(locator).presentation(presented, make);
        // A point anchor: the popover hangs from an invisible point of the view.
        View pin = GeometryReader([=](const GeometryProxy& g) {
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
    return applyPopover(content, std::move(isPresented), PopoverAttachmentAnchor::bounds(), std::nullopt,
                        std::move(makeContent));
}

}  // namespace ui
