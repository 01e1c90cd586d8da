/*
 * Draws a shape filled or stroked and registers the matching hit area. When the solid colour
 * changes, update hands each channel's old and new value to the animator in its own slot, and draw
 * reads the presented values back from those slots. lastColor_ links the two: it is the colour the
 * channels are heading for.
 */
#include "Platform/UI/internal/ShapeElement.h"

#include "Platform/UI/Extension/RenderContext.h"
#include "Platform/UI/Extension/StackLayout.h"
#include "Platform/UI/internal/Animator.h"

namespace ui::detail {

namespace {
constexpr std::uint8_t firstColorSlot = Element::firstCustomSlot;

std::optional<ResolvedColor> solidColor(const ShapeViewData& data, const EnvironmentValues& environment) {
    if (!data.style) return std::nullopt;
    const Color* color = data.style->color();
    // Gradients and styles with their own opacity have no single colour to interpolate, so they
    // change without passing through this animation.
    if (!color || data.style->opacityMultiplier() != 1) return std::nullopt;
    return color->resolve(environment);
}

float component(const ResolvedColor& c, int i) {
    return i == 0 ? c.red : i == 1 ? c.green : i == 2 ? c.blue : c.opacity;
}
}  // namespace

void ShapeElement::update(Evaluation& evaluation) {
    const auto color = solidColor(data(), environment());
    if (color && lastColor_)
        for (int i = 0; i < 4; ++i)
            animateValue(*this, std::uint8_t(firstColorSlot + i), component(*lastColor_, i), component(*color, i),
                         evaluation);
    // Stored even when empty: otherwise draw would paint a stale colour over a style that is no
    // longer solid.
    lastColor_ = color;
}

Size ShapeElement::computeSize(const ProposedSize& proposal, LayoutPass& pass) {
    return proposal.replacingUnspecified();
}

void ShapeElement::draw(RenderContext& context) {
    const ShapeViewData& shapeData = data();
    const auto direction = environment().platform().layoutDirection;
    const ShapeStyle style = shapeData.style.value_or(ShapeStyle());
    Paint paint = style.resolve(environment(), presentedFrame());
    if (!tracks().empty() && lastColor_) {
        // A colour change under an animation passes through the colours between.
        auto value = [&](int i) {
            return float(presentedValue(std::uint8_t(firstColorSlot + i), component(*lastColor_, i), context.now));
        };
        paint.color = {value(0), value(1), value(2), value(3)};
    }
    switch (shapeData.mode) {
        case ShapeViewData::Mode::fill: {
            Path path = shapeData.shape.path(presentedFrame(), direction);
            // A clear fill skips only the drawing; its hit leaf is still added, so an invisible
            // shape takes input.
            if (!paint.isClear()) context.draw(display::FillPath{path, paint, shapeData.fillStyle});
            context.addHitLeaf(*this, std::move(path));
            break;
        }
        case ShapeViewData::Mode::stroke:
        case ShapeViewData::Mode::strokeBorder: {
            // Half the line lies outside the path, so a strokeBorder 4 points wide is inset by 2
            // to keep a rectangle's outer edge on the frame.
            const double inset =
                shapeData.mode == ShapeViewData::Mode::strokeBorder ? shapeData.strokeStyle.lineWidth / 2 : 0;
            const Rect bounds = presentedFrame().insetBy(inset, inset);
            Path path = shapeData.shape.path(bounds, direction);
            if (!paint.isClear()) context.draw(display::StrokePath{path, paint, shapeData.strokeStyle});
            // A stroke takes input along its outline only: an outline over other views lets
            // clicks through to them.
            context.addStrokeHitLeaf(*this, std::move(path), shapeData.strokeStyle.lineWidth);
            break;
        }
    }
}

std::string ShapeElement::dumpName() const {
    // Indexed by Mode, so the order must follow the enum's.
    static const char* modes[] = {"", " stroke", " strokeBorder"};
    return data().shape.name() + modes[std::size_t(data().mode)];
}

}  // namespace ui::detail
