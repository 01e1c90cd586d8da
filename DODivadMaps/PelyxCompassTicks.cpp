/*
 * Computes four separate strokes around the rectangle's centre and wraps them as a ui::Shape.
 */
#include "DODivadMaps/PelyxCompassTicks.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace {

class TicksImpl final : public ui::ShapeImpl {
public:
    ui::Path path(const ui::Rect& rect, ui::LayoutDirection) const override { return PelyxCompassTicks::path(rect); }
    std::string name() const override { return "compassTicks"; }
    // There is nothing to configure, so any two of these shapes are equal.
    bool equals(const ui::ShapeImpl& other) const override { return dynamic_cast<const TicksImpl*>(&other) != nullptr; }
};

}  // namespace

PelyxCompassTicks::PelyxCompassTicks() : ui::Shape(std::make_shared<const TicksImpl>()) {}

ui::Path PelyxCompassTicks::path(const ui::Rect& rect) {
    const double s = std::min(rect.width(), rect.height());
    const double cx = rect.midX();
    const double cy = rect.midY();
    ui::Path marks;
    for (const double degrees : {0.0, 90.0, 180.0, 270.0}) {
        const double theta = degrees * std::numbers::pi / 180;
        const auto at = [&](double radius) {
            // Sine for x and minus cosine for y measure the angle clockwise from the top: 90
            // degrees gives a point straight to the right.
            return ui::Point{cx + radius * std::sin(theta), cy - radius * std::cos(theta)};
        };
        // Each mark starts with a move, so no line joins it to the one before. In a square of 100
        // it runs from 36 to 41 from the centre.
        marks.moveTo(at(0.36 * s));
        marks.lineTo(at(0.41 * s));
    }
    return marks;
}
