#include "DODivadComponents/internal/PelyxProgressDrawingStyle.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "DODivadComponents/PelyxProgressMath.h"
#include "Platform/Foundation/Date.h"
#include "Platform/UI/Environment.h"
#include "Platform/UI/ForEach.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/TimelineView.h"

namespace pelyx_components {

namespace {

constexpr double barHeight = 6;

// Where a bar's fill lies along the track, as fractions of its width from the leading edge.
struct Span {
    double start = 0;
    double length = 0;
    double minimumWidth = 0;  // points; keeps a small determinate fill visible
};

// A capsule over part of the track, measured from the leading edge (the trailing side of the
// bounds in right-to-left layouts).
class BarFill final : public ui::ShapeImpl {
public:
    explicit BarFill(Span span) : span_(span) {}
    ui::Path path(const ui::Rect& rect, ui::LayoutDirection direction) const override {
        ui::Path path;
        if (span_.length <= 0) return path;
        const double width = std::max(rect.width() * span_.length, span_.minimumWidth);
        const double offset = rect.width() * span_.start;
        const double x =
            direction == ui::LayoutDirection::rightToLeft ? rect.maxX() - offset - width : rect.minX() + offset;
        path.addRoundedRect({x, rect.minY(), width, rect.height()}, rect.height() / 2,
                            ui::RoundedCornerStyle::continuous);
        return path;
    }
    std::string name() const override { return "progressFill"; }
    bool equals(const ui::ShapeImpl& other) const override {
        const auto* fill = dynamic_cast<const BarFill*>(&other);
        return fill && fill->span_.start == span_.start && fill->span_.length == span_.length &&
               fill->span_.minimumWidth == span_.minimumWidth;
    }

private:
    Span span_;
};

// The phase (0 up to 1) of a motion that repeats every `period` seconds.
double phase(const ui::TimelineContext& context, double period) {
    return std::fmod(context.date.timeIntervalSinceReferenceDate(), period) / period;
}

// The track with its fill over it; `fill` draws the fill (a timeline, when it moves), so
// that a frame of the motion evaluates and measures the fill alone, not the track around it.
ui::View bar(const PelyxProgressLook& look, ui::View fill) {
    const ui::Capsule capsule(ui::RoundedCornerStyle::continuous);
    return capsule.fill(look.track).overlay(std::move(fill)).clipShape(capsule).frame(std::nullopt, barHeight);
}

ui::View barFill(const PelyxProgressLook& look, Span span) {
    return ui::Shape(std::make_shared<const BarFill>(span)).fill(look.fill);
}

ui::View linear(const PelyxProgressLook& look, std::optional<double> fraction) {
    if (fraction)
        return bar(look,
                   barFill(look, {.start = 0, .length = *fraction, .minimumWidth = *fraction > 0 ? barHeight : 0}));
    if (look.reduceMotion) return bar(look, barFill(look, {.start = 0.32, .length = 0.36}));
    // Enters from beyond the leading edge and leaves beyond the trailing edge every 1.5 s.
    return bar(look, ui::TimelineView(ui::TimelineSchedule::animation(0), [look](const ui::TimelineContext& context) {
                   return barFill(look, {.start = phase(context, 1.5) * 1.36 - 0.36, .length = 0.36});
               }));
}

// A circle's track with `arc` over it (a timeline, when it turns), for the same reason.
ui::View ring(const PelyxProgressLook& look, double lineWidth, ui::View arc) {
    return ui::ZStack({ui::Circle().stroke(look.track, lineWidth), std::move(arc)}).padding(lineWidth / 2);
}

// An arc `length` of a turn long, from `rotation` degrees clockwise of three o'clock.
ui::View arc(const PelyxProgressLook& look, double lineWidth, double length, double rotation) {
    return ui::Circle()
        .trim(0, length)
        .stroke(look.fill, ui::StrokeStyle{.lineWidth = lineWidth, .lineCap = ui::LineCap::round, .miterLimit = 10})
        .rotationEffect(ui::Angle::degrees(rotation));
}

ui::View circle(const PelyxProgressLook& look, std::optional<double> fraction) {
    const bool isRing = look.style == PelyxProgressStyle::ring;
    const double lineWidth = isRing ? 7 : 3.5;
    const double side = isRing ? 72 : 24;
    ui::View drawing;
    if (fraction) {
        drawing = ring(look, lineWidth, arc(look, lineWidth, *fraction, -90));
    } else if (look.reduceMotion) {
        drawing = ring(look, lineWidth, arc(look, lineWidth, 0.28, -90));
    } else {
        // One full turn every 1.1 s.
        drawing = ring(
            look, lineWidth,
            ui::TimelineView(ui::TimelineSchedule::animation(0), [look, lineWidth](const ui::TimelineContext& context) {
                return arc(look, lineWidth, 0.28, phase(context, 1.1) * 360 - 90);
            }));
    }
    if (isRing && fraction && look.showsPercent) {
        const fnd::Locale locale = fnd::Locale::current();
        drawing = drawing.overlay(ui::Text(PelyxProgressMath::percentText(*fraction, locale))
                                      .font(look.font)
                                      .foregroundStyle(look.text)
                                      .lineLimit(1)
                                      .minimumScaleFactor(0.6)
                                      .padding(ui::EdgeSet::horizontal, 12));
    }
    return drawing.frame(side, side);
}

ui::View segmentRow(const PelyxProgressLook& look, std::optional<double> fraction) {
    const int count = std::max(1, look.segments);
    const int filled = PelyxProgressMath::filledSegments(count, fraction.value_or(0));
    return ui::HStack(ui::VerticalAlignment::center, 4, {ui::ForEach::indices(count, [look, filled](int index) {
                          return ui::Capsule(ui::RoundedCornerStyle::continuous)
                              .fill(index < filled ? look.fill : look.track)
                              .frame({.maxWidth = ui::infinity, .minHeight = barHeight, .maxHeight = barHeight});
                      })});
}

}  // namespace

ui::View PelyxProgressDrawingStyle::makeBody(ui::Context&,
                                             const ui::ProgressViewStyleConfiguration& configuration) const {
    std::optional<double> fraction = configuration.fractionCompleted;
    if (fraction) fraction = PelyxProgressMath::unitClamp(*fraction);
    switch (look.style) {
        case PelyxProgressStyle::linear: return linear(look, fraction);
        case PelyxProgressStyle::circular:
        case PelyxProgressStyle::ring: return circle(look, fraction);
        case PelyxProgressStyle::steps: return segmentRow(look, fraction);
    }
    return {};
}

}  // namespace pelyx_components
