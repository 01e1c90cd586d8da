#include "Platform/UI/Stacks.h"

#include <algorithm>

#include "Platform/UI/Extension/LayoutPass.h"
#include "Platform/UI/internal/StackElement.h"
#include "Platform/UI/internal/ZIndex.h"

namespace ui {

namespace detail {

void StackElement::update(Evaluation& evaluation) { reconcileChildren(data().children, environment(), evaluation); }

StackParameters StackElement::parameters() const {
    return {data().axis, data().alignment, data().spacing.value_or(defaultStackSpacing)};
}

std::optional<Axis> StackElement::orderedAxis() const {
    if (parameters().spacing < 0) return std::nullopt;
    return data().axis;
}

Size StackElement::computeSize(const ProposedSize& proposal, LayoutPass& pass) {
    forgetEarlierPasses(pass);
    keepRoomForAnotherArrangement();
    arrangements_.push_back(arrangeStack(childSubviews(), proposal, parameters(), pass));
    return arrangements_.back().size;
}

void StackElement::forgetEarlierPasses(LayoutPass& pass) {
    if (arrangementsPass_ == pass.id) return;
    arrangementsPass_ = pass.id;
    // While the stack keeps the sizes it answered in earlier passes, it keeps the arrangements
    // behind them: placed in a size it answered then (its parent proposing again what it
    // proposed then), it arranges its subviews as it measured them, not as a proposal of that
    // size alone would share them out.
    if (keepsEarlierLayout()) return;
    arrangements_.clear();
    // A stack is usually measured for its minimum, its maximum and its share, then placed:
    // room for those at once rather than growing step by step.
    arrangements_.reserve(4);
}

void StackElement::keepRoomForAnotherArrangement() {
    // A window resized step by step proposes a new size each time: past a few, the oldest go
    // (the sizes answered with them go sooner, see Element::measure).
    constexpr std::size_t keptArrangements = 32;
    if (arrangements_.size() >= keptArrangements)
        arrangements_.erase(arrangements_.begin(), arrangements_.begin() + keptArrangements / 2);
}

const StackArrangement& StackElement::arrangementFor(Size size, LayoutPass& pass) {
    forgetEarlierPasses(pass);
    // The size the stack is given is usually one it answered: it is arranged as measured then.
    const std::size_t count = childSubviews().size();
    for (auto it = arrangements_.rbegin(); it != arrangements_.rend(); ++it)
        if (it->size == size && it->slots.size() == count) return *it;
    keepRoomForAnotherArrangement();
    arrangements_.push_back(arrangeStack(childSubviews(), ProposedSize::fixed(size), parameters(), pass));
    return arrangements_.back();
}

void StackElement::placeChildren(LayoutPass& pass) {
    const auto& subviews = childSubviews();
    if (subviews.empty()) return;
    placeArranged(*this, subviews, arrangementFor(frame().size, pass), parameters(), pass);
}

std::optional<double> StackElement::explicitGuide(const AlignmentKey& key, Size size, LayoutPass& pass) {
    if (!isStackGuide(key, parameters())) return std::nullopt;
    return stackGuide(childSubviews(), parameters(), key, arrangementFor(size, pass), pass);
}

void ZStackElement::update(Evaluation& evaluation) { reconcileChildren(data().children, environment(), evaluation); }

Size ZStackElement::computeSize(const ProposedSize& proposal, LayoutPass& pass) {
    return layeredSize(childSubviews(), proposal, pass);
}

void ZStackElement::placeChildren(LayoutPass& pass) { placeLayered(*this, childSubviews(), data().alignment, pass); }

void ZStackElement::draw(RenderContext& context) { renderInZOrder(*this, context); }

}  // namespace detail

namespace {
View stack(Axis axis, const AlignmentKey& alignment, std::optional<double> spacing, std::vector<View> children) {
    return detail::StackElement::make(detail::StackData{axis, &alignment, spacing, std::move(children)});
}
}  // namespace

HStack::HStack(std::vector<View> children) : HStack(VerticalAlignment::center, std::nullopt, std::move(children)) {}
HStack::HStack(std::optional<double> spacing, std::vector<View> children)
    : HStack(VerticalAlignment::center, spacing, std::move(children)) {}
HStack::HStack(VerticalAlignment alignment, std::vector<View> children)
    : HStack(alignment, std::nullopt, std::move(children)) {}
HStack::HStack(VerticalAlignment alignment, std::optional<double> spacing, std::vector<View> children)
    : View(stack(Axis::horizontal, alignment.key(), spacing, std::move(children))) {}

VStack::VStack(std::vector<View> children) : VStack(HorizontalAlignment::center, std::nullopt, std::move(children)) {}
VStack::VStack(std::optional<double> spacing, std::vector<View> children)
    : VStack(HorizontalAlignment::center, spacing, std::move(children)) {}
VStack::VStack(HorizontalAlignment alignment, std::vector<View> children)
    : VStack(alignment, std::nullopt, std::move(children)) {}
VStack::VStack(HorizontalAlignment alignment, std::optional<double> spacing, std::vector<View> children)
    : View(stack(Axis::vertical, alignment.key(), spacing, std::move(children))) {}

ZStack::ZStack(std::vector<View> children) : ZStack(Alignment::center, std::move(children)) {}
ZStack::ZStack(Alignment alignment, std::vector<View> children)
    : View(detail::ZStackElement::make(detail::LayeredData{alignment, std::move(children)})) {}

}  // namespace ui
