/*
 * Computes the needle's outline from four points around the rectangle's centre and hands it to
 * ui::Shape through a small immutable implementation. Drawing goes through the same static path
 * function that callers can use directly.
 */
#include "DODivadMaps/PelyxCompassNeedle.h"

#include <algorithm>
#include <memory>

namespace {

class NeedleImpl final : public ui::ShapeImpl {
public:
    explicit NeedleImpl(PelyxCompassNeedle::Half half) : half_(half) {}
    ui::Path path(const ui::Rect& rect, ui::LayoutDirection) const override {
        return PelyxCompassNeedle::path(rect, half_);
    }
    std::string name() const override { return "compassNeedle"; }
    // The cast gives null for another kind of shape, so only needles with the same half are equal.
    bool equals(const ui::ShapeImpl& other) const override {
        const auto* needle = dynamic_cast<const NeedleImpl*>(&other);
        return needle && needle->half_ == half_;
    }

private:
    PelyxCompassNeedle::Half half_;
};

}  // namespace

PelyxCompassNeedle::PelyxCompassNeedle(Half half) : ui::Shape(std::make_shared<const NeedleImpl>(half)) {}

ui::Path PelyxCompassNeedle::path(const ui::Rect& rect, Half half) {
    // The shorter side sets the scale, so the needle keeps its proportions in any rectangle. In
    // one of 44 by 60 the tips lie 12.76 from the centre and the waist corners 4.18.
    const double s = std::min(rect.width(), rect.height());
    const double cx = rect.midX();
    const double cy = rect.midY();
    const ui::Point top{cx, cy - 0.29 * s};
    const ui::Point right{cx + 0.095 * s, cy};
    const ui::Point bottom{cx, cy + 0.29 * s};
    const ui::Point left{cx - 0.095 * s, cy};
    ui::Path outline;
    // Both halves use the same two waist points, so their fills meet along one edge.
    switch (half) {
        case Half::north: outline.addLines({top, right, left}); break;
        case Half::south: outline.addLines({bottom, left, right}); break;
        case Half::both: outline.addLines({top, right, bottom, left}); break;
    }
    // Adds the last edge back to the first point, so a stroked outline has a join there and no
    // open ends.
    outline.closeSubpath();
    return outline;
}
