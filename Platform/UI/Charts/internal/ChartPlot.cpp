/*
 * Builds the interactive plot view from a chart model: a canvas painted by paintChart, a layer of
 * clear accessibility elements over it and, when the options hold a selection binding, hover, drag
 * and key handlers. Pointer and key input both end in writeSelection, which turns an x coordinate
 * into the binding's own value type; selectedCoordinate goes the other way so that arrow keys can
 * step from the current value. The selection lives only in the binding. Geometry counts from the
 * leading edge, so a right to left layout mirrors the canvas and the pointer position here.
 */
#include "Platform/UI/Charts/internal/ChartPlot.h"

#include <algorithm>

#include "Platform/UI/Canvas.h"
#include "Platform/UI/Charts/ChartGeometry.h"
#include "Platform/UI/Charts/ChartValueText.h"
#include "Platform/UI/Charts/internal/ChartPainter.h"
#include "Platform/UI/EnvironmentKeys.h"
#include "Platform/UI/Event.h"
#include "Platform/UI/GeometryReader.h"
#include "Platform/UI/Gesture.h"
#include "Platform/UI/KeyboardShortcut.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Stacks.h"

namespace ui::charts_internal {

namespace {

// Lower bound for the square around a point mark, in points, so that a chart with very narrow
// bands still gets elements of a usable size.
constexpr double minimumElementSide = 8;

// A text given to the mark itself wins. Otherwise the mark is named by its x, except a horizontal
// rule, which has no x of its own and takes the label of its y. A series goes in front, as in
// "North, Jan".
std::string markLabel(const ChartModel& model, const ResolvedMark& r) {
    const auto [run, index] = model.source(r);
    if (const auto& own = run->accessibilityLabel(index)) return *own;
    const ChartMark& mark = run->style();
    std::string label = mark.kind == ChartMarkKind::ruleY ? mark.y.label : model.xLabel(r.x);
    if (mark.series) label = std::string(run->seriesName(index)) + ", " + label;
    return label;
}

// Reads y from the run and not from r.y1, because a transition blends r.y1 from frame to frame
// while the run keeps the data. A vertical rule has no y to read, so its value is empty unless it
// brings its own.
std::string markValue(const ChartModel& model, const ResolvedMark& r) {
    const auto [run, index] = model.source(r);
    if (const auto& own = run->accessibilityValue(index)) return *own;
    if (run->style().kind == ChartMarkKind::ruleX) return {};
    return plotValueText(run->y(index), model.locale(), model.calendar().timeZone());
}

// Where a mark is read: its bar, or a small square around its point.
Rect markFrame(const ChartModel& model, const ChartGeometry& geometry, const ResolvedMark& r) {
    const ChartMark& mark = model.style(r);
    if (mark.kind == ChartMarkKind::bar) return geometry.barRect(r);
    // A rule is only a line, so its element is a strip 4 points thick, 2 on each side of the line,
    // across the whole plot.
    if (mark.kind == ChartMarkKind::ruleX) return {geometry.xPosition(r.x) - 2, 0, 4, geometry.size().height};
    if (mark.kind == ChartMarkKind::ruleY) return {0, geometry.yPosition(r.y1) - 2, geometry.size().width, 4};
    // The band width held between 8 and 24: a band of 100 gives a side of 24, one of 15 gives 15,
    // one of 3 gives 8.
    const double side = std::max(minimumElementSide, std::min(geometry.bandWidth(), 24.0));
    return {geometry.xPosition(r.x) - side / 2, geometry.yPosition(r.y1) - side / 2, side, side};
}

// One element per mark, or per series when there are too many marks to read one by one.
// Positions count from the leading edge, as the layout mirrors them.
View accessibleMarks(const ChartModel& model, const ChartGeometry& geometry) {
    const double width = geometry.size().width;
    const auto placed = [&](View element, Rect frame) {
        // A bar of value zero has no height, so each side is raised to at least 1 to keep the
        // element from collapsing. The position is the centre of the frame, hence midX and midY.
        return element.frame(std::max(1.0, frame.size.width), std::max(1.0, frame.size.height))
            .position(frame.midX(), frame.midY());
    };
    std::vector<View> elements;
    // The limit is inclusive: with a limit of 200, 200 marks are read one by one and 201 are
    // summarised.
    if (int(model.resolved().size()) <= model.options().accessibleMarkLimit) {
        for (const ResolvedMark& r : model.resolved()) {
            if (model.style(r).isAccessibilityHidden) continue;
            View element = Color::clear.accessibilityElement()
                               .accessibilityLabel(markLabel(model, r))
                               .accessibilityValue(markValue(model, r));
            elements.push_back(placed(std::move(element), markFrame(model, geometry, r)));
        }
    } else {
        // A chart without series still makes one pass, which takes in all its marks.
        const std::size_t groups = std::max<std::size_t>(1, model.series().size());
        for (std::size_t group = 0; group < groups; ++group) {
            std::size_t count = 0;
            double low = 0, high = 0;
            for (const ResolvedMark& r : model.resolved()) {
                if (model.series().empty() ? false : r.series != int(group)) continue;
                // The first mark sets both ends. Starting from the initial 0 instead would make
                // values from 50 to 54 read as 0 to 54.
                low = count == 0 ? r.y1 : std::min(low, r.y1);
                high = count == 0 ? r.y1 : std::max(high, r.y1);
                ++count;
            }
            // A series without marks has no range to tell and gets no element.
            if (count == 0) continue;
            // Without series, the measure itself names the summary ("Energy").
            const std::string label =
                model.series().empty() ? model.runs().front().style().y.label : model.series()[group].name;
            const std::string value =
                model.yLabel(low) + " – " + model.yLabel(high) + " (" + std::to_string(count) + ")";
            // Each summary covers the whole plot, so those of several series lie on top of one
            // another.
            elements.push_back(
                placed(Color::clear.accessibilityElement().accessibilityLabel(label).accessibilityValue(value),
                       {0, 0, width, geometry.size().height}));
        }
    }
    return ZStack(Alignment::topLeading, std::move(elements));
}

}  // namespace

// The binding's type is known only at run time, so the visit picks the branch. No binding and an
// empty binding both give nothing.
std::optional<double> selectedCoordinate(const ChartModel& model) {
    return std::visit(
        [&](const auto& binding) -> std::optional<double> {
            using B = std::decay_t<decltype(binding)>;
            if constexpr (std::is_same_v<B, std::monostate>) {
                return std::nullopt;
            } else {
                const auto value = binding.get();
                if (!value) return std::nullopt;
                return model.xCoordinate(PlotValue(*value));
            }
        },
        model.options().xSelection);
}

// A binding is written only when its type fits the kind of the x axis; a date binding on a numeric
// axis keeps its value. Without a binding no branch matches and the call does nothing. An empty
// coordinate clears the selection.
void writeSelection(const ChartModel& model, std::optional<double> coordinate) {
    std::visit(
        [&](const auto& binding) {
            using B = std::decay_t<decltype(binding)>;
            if constexpr (std::is_same_v<B, Binding<std::optional<double>>>) {
                if (model.xKind() == ChartAxisKind::numeric) binding.set(coordinate);
            } else if constexpr (std::is_same_v<B, Binding<std::optional<fnd::Date>>>) {
                if (model.xKind() != ChartAxisKind::date) return;
                binding.set(coordinate ? std::optional(fnd::Date::fromTimeIntervalSinceReferenceDate(*coordinate))
                                       : std::nullopt);
            } else if constexpr (std::is_same_v<B, Binding<std::optional<std::string>>>) {
                // This check has to come before the std::get below, which throws when the x value
                // holds something other than a string.
                if (model.xKind() != ChartAxisKind::category) return;
                binding.set(coordinate ? std::optional(std::get<std::string>(model.xValue(*coordinate)))
                                       : std::nullopt);
            }
        },
        model.options().xSelection);
}

// Relies on the stops being in ascending order, as both searches are binary. With stops 0, 10 and
// 20 and a selection of 10, forward gives 20 and backward 0; a selection of 5, between stops,
// gives 10 and 0. At either end the selection stays on the last stop in that direction.
std::optional<double> steppedSelection(const ChartModel& model, bool forward) {
    const auto& stops = model.xStops();
    if (stops.empty()) return std::nullopt;
    const std::optional<double> current = selectedCoordinate(model);
    if (!current) return forward ? stops.front() : stops.back();
    if (forward) {
        // upper_bound passes over a stop equal to the selection; lower_bound would find that same
        // stop again and the key would not move.
        const auto it = std::upper_bound(stops.begin(), stops.end(), *current);
        return it == stops.end() ? stops.back() : *it;
    }
    const auto it = std::lower_bound(stops.begin(), stops.end(), *current);
    // The test for begin is needed because there is no element before it to step back to.
    return it == stops.begin() ? stops.front() : *std::prev(it);
}

View ChartPlot::body(Context& cx) const {
    const bool rightToLeft = cx.environment().get<LayoutDirectionKey>() == LayoutDirection::rightToLeft;
    // The handlers and the canvas run after this call has returned, so they capture the shared
    // model by value, which keeps it alive.
    return GeometryReader([model = model_, ticks = xGridTicks_, rightToLeft](const GeometryProxy& proxy) {
        const Size size = proxy.size;
        const ChartGeometry geometry(*model, size);
        View canvas = Canvas([model, ticks, rightToLeft](GraphicsContext& g, Size canvasSize) {
            if (rightToLeft) {
                // The order matters: together the two calls send x to width - x, so on a width of
                // 300 a point at 40 lands at 260. Scaling first would turn the shift around and
                // push the drawing off the canvas.
                g.translateBy(canvasSize.width, 0);
                g.scaleBy(-1, 1);
            }
            paintChart(g, *model, ChartGeometry(*model, canvasSize), ticks);
        });
        View plot = ZStack(Alignment::topLeading, {canvas, accessibleMarks(*model, geometry)})
                        .accessibilityElement(AccessibilityChildBehavior::contain);
        // Without a selection binding the plot takes no focus and handles no pointer or keys.
        if (std::holds_alternative<std::monostate>(model->options().xSelection)) return plot;

        // Pointer positions arrive unmirrored; the geometry counts from the leading edge.
        const auto select = [model, size, rightToLeft](double x) {
            // Made anew on each call, because the geometry above is local to the reader's closure
            // and gone by the time a pointer moves.
            const ChartGeometry at(*model, size);
            writeSelection(*model, at.selectionCoordinate(rightToLeft ? size.width - x : x));
        };
        // The content shape lets the gaps between marks take the pointer too. A drag writes on
        // each change and has no end handler, so letting go does not itself clear the selection.
        return plot.contentShape(Rectangle())
            .onContinuousHover([model, select](HoverPhase phase) {
                if (phase.kind == HoverPhaseKind::active)
                    select(phase.x);
                else
                    writeSelection(*model, std::nullopt);
            })
            .gesture(DragGesture(0).onChanged([select](const DragValue& value) { select(value.location.x); }))
            .focusable()
            .onKeyPress([model, rightToLeft](const KeyPress& press) {
                const KeyEquivalent key = press.key;
                if (key == KeyEquivalent::escape) {
                    writeSelection(*model, std::nullopt);
                } else if (key == KeyEquivalent::leftArrow || key == KeyEquivalent::rightArrow) {
                    // Right means forward only when the layout runs left to right. In a right to
                    // left layout the comparison flips, so the right arrow steps backward, which
                    // is still to the right on screen.
                    writeSelection(*model, steppedSelection(*model, (key == KeyEquivalent::rightArrow) != rightToLeft));
                } else if (key == KeyEquivalent::home || key == KeyEquivalent::end) {
                    // front() and back() need at least one stop, so on an empty chart the key is
                    // left unhandled.
                    if (model->xStops().empty()) return KeyPressResult::ignored;
                    writeSelection(*model,
                                   key == KeyEquivalent::home ? model->xStops().front() : model->xStops().back());
                } else {
                    return KeyPressResult::ignored;
                }
                return KeyPressResult::handled;
            });
    });
}

}  // namespace ui::charts_internal
