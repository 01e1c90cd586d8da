/*
 * Sizes spacers and dividers from the axis of the enclosing stack and draws the divider's line. A
 * spacer also reports a stack role carrying its minimum length.
 */
#include "Platform/UI/Spacer.h"

#include <algorithm>

#include "Platform/UI/Color.h"
#include "Platform/UI/Extension/RenderContext.h"
#include "Platform/UI/Extension/SpacerElement.h"

namespace ui {

namespace detail {

namespace {
// The thickness of a divider's line.
constexpr double dividerThickness = 1;
}  // namespace

// Along the stack it takes the proposed length but not less than the minimum: with a minimum of 8,
// a proposal of 100 gives 100, while 3 or none gives 8. Its size across the stack is 0, so it
// doesn't thicken the stack.
Size SpacerElement::computeSize(const ProposedSize& proposal, LayoutPass& pass) {
    const double minimum = data().value_or(defaultSpacerMinLength);
    auto flexible = [&](std::optional<double> proposed) { return std::max(minimum, proposed.value_or(minimum)); };
    if (stackAxis() == Axis::horizontal) return {flexible(proposal.width), 0};
    if (stackAxis() == Axis::vertical) return {0, flexible(proposal.height)};
    return {proposal.width.value_or(0), proposal.height.value_or(0)};
}

StackRole SpacerElement::stackRole() const { return {true, false, data().value_or(defaultSpacerMinLength)}; }

// The line runs across the stack: full height in a horizontal one, otherwise full width.
Size DividerElement::computeSize(const ProposedSize& proposal, LayoutPass& pass) {
    if (stackAxis() == Axis::horizontal) return {dividerThickness, proposal.height.value_or(dividerThickness)};
    return {proposal.width.value_or(dividerThickness), dividerThickness};
}

void DividerElement::draw(RenderContext& context) {
    context.draw(display::FillPath{Path(presentedFrame()), Paint::solid(Color::separator.resolve(environment())), {}});
}

}  // namespace detail

Spacer::Spacer(std::optional<double> minLength) : View(detail::SpacerElement::make(minLength)) {}

Divider::Divider() : View(detail::DividerElement::make({})) {}

}  // namespace ui
