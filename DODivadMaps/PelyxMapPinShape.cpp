/*
 * Draws the pin's outline as a rounded body and a tail in two overlapping subpaths. The shape
 * stores only the tail height, and the static `path` works out the geometry for each rectangle it
 * is given.
 */
#include "DODivadMaps/PelyxMapPinShape.h"

#include <algorithm>
#include <memory>

namespace {

class PinShapeImpl final : public ui::ShapeImpl {
public:
    explicit PinShapeImpl(double tailHeight) : tailHeight_(tailHeight) {}
    ui::Path path(const ui::Rect& rect, ui::LayoutDirection) const override {
        return PelyxMapPinShape::path(rect, tailHeight_);
    }
    std::string name() const override { return "mapPin"; }
    // A shape of another class fails the cast and compares unequal.
    bool equals(const ui::ShapeImpl& other) const override {
        const auto* pin = dynamic_cast<const PinShapeImpl*>(&other);
        return pin && pin->tailHeight_ == tailHeight_;
    }

private:
    double tailHeight_;
};

}  // namespace

PelyxMapPinShape::PelyxMapPinShape(double tailHeight) : ui::Shape(std::make_shared<const PinShapeImpl>(tailHeight)) {}

ui::Path PelyxMapPinShape::path(const ui::Rect& rect, double tailHeight) {
    // The test is written so that a NaN height also becomes 0.
    const double tail = std::min(tailHeight > 0 ? tailHeight : 0.0, rect.height() / 2);
    const ui::Rect body(rect.x(), rect.y(), rect.width(), rect.height() - tail);
    ui::Path outline;
    outline.addRoundedRect(body, std::min(body.width(), body.height()) / 2, ui::RoundedCornerStyle::continuous);
    if (!(tail > 0)) return outline;
    // For a body 32 wide and a tail of 7.68 this is min(8, 6.912) = 6.912.
    const double halfWidth = std::min(0.25 * body.width(), 0.9 * tail);
    const double middle = rect.midX();
    // The tail starts inside the body, since the body's curved bottom would otherwise leave gaps
    // beside it.
    outline.moveTo({middle - halfWidth, body.maxY() - 0.45 * tail});
    outline.lineTo({middle + halfWidth, body.maxY() - 0.45 * tail});
    outline.lineTo({middle + 0.9 * halfWidth, body.maxY() - 0.1 * tail});
    // A quadratic curve only gets halfway to its control point, which is why that point lies below
    // the rectangle. The tip ends 0.825 of the tail below the body, still inside the rectangle.
    outline.quadCurveTo({middle - 0.9 * halfWidth, body.maxY() - 0.1 * tail}, {middle, rect.maxY() + 0.75 * tail});
    outline.closeSubpath();
    return outline;
}
