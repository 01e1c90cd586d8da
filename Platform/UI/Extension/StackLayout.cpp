#include "Platform/UI/Extension/StackLayout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "Platform/UI/Extension/Element.h"

namespace ui::detail {

namespace {

double along(Size size, Axis axis) { return axis == Axis::horizontal ? size.width : size.height; }
double across(Size size, Axis axis) { return axis == Axis::horizontal ? size.height : size.width; }

ProposedSize makeProposal(Axis axis, std::optional<double> alongValue, std::optional<double> acrossValue) {
    return axis == Axis::horizontal ? ProposedSize{alongValue, acrossValue} : ProposedSize{acrossValue, alongValue};
}

// What a child is offered along the axis (NaN: its ideal size), and what sorting needs.
struct Offer {
    double proposal = std::numeric_limits<double>::quiet_NaN();
    double minimum = 0;
    double flexibility = 0;
    double priority = 0;
    bool isSpacer = false;
    std::size_t index = 0;
};

std::optional<double> offered(const Offer& offer) {
    return std::isnan(offer.proposal) ? std::nullopt : std::optional<double>(offer.proposal);
}

// Offers `available` points to the children of one priority, in `order`: first those whose
// largest length fits an even share of what is left take it (a child offered less than it needs
// never loses room that a smaller one beside it would leave unused: a stack proposed the sum of
// its children's lengths gives each its length), then the others, the least flexible first, each
// an even share of what is left, keeping back the minimum of the spacers still to come. Spacers
// come last and share what the others left, so a spacer never squeezes the content beside it.
// Returns the length the children took.
double distributeGroup(std::span<Element* const> subviews, Offer* order, std::size_t count, double available,
                       std::optional<double> crossProposal, Axis axis, LayoutPass& pass, std::span<Offer> offers) {
    std::size_t spacersLeft = 0;
    double spacerMinimaLeft = 0;
    for (std::size_t k = 0; k < count; ++k)
        if (order[k].isSpacer) {
            ++spacersLeft;
            spacerMinimaLeft += order[k].minimum;
        }
    std::size_t othersLeft = count - spacersLeft;
    // What the children not offered yet need at the least: no child takes it from them, so a row
    // too narrow for every child's length shortens its text before a control with a least width
    // stands past the row's end.
    double othersMinimaLeft = 0;
    for (std::size_t k = 0; k < count; ++k)
        if (!order[k].isSpacer) othersMinimaLeft += order[k].minimum;
    double remaining = available;
    const auto offer = [&](const Offer& child, double share) {
        offers[child.index].proposal = share;
        remaining -= along(subviews[child.index]->measure(makeProposal(axis, share, crossProposal), pass), axis);
    };
    const auto leftFor = [&](const Offer& child) {
        return remaining - spacerMinimaLeft - (othersMinimaLeft - child.minimum);
    };
    for (bool isFitting = true; isFitting && othersLeft > 0;) {
        isFitting = false;
        const double share = std::max(0.0, (remaining - spacerMinimaLeft) / double(othersLeft));
        for (std::size_t k = 0; k < count; ++k) {
            const Offer& child = order[k];
            if (child.isSpacer || !std::isnan(offers[child.index].proposal) ||
                child.minimum + child.flexibility > std::min(share, leftFor(child)))
                continue;
            othersMinimaLeft -= child.minimum;
            offer(child, share);
            --othersLeft;
            isFitting = true;
        }
    }
    for (std::size_t k = 0; k < count; ++k) {
        const Offer& child = order[k];
        if (!child.isSpacer && !std::isnan(offers[child.index].proposal)) continue;
        double share = 0;
        if (child.isSpacer) {
            share = remaining / double(spacersLeft--);
            spacerMinimaLeft -= child.minimum;
        } else {
            const double even = (remaining - spacerMinimaLeft) / double(othersLeft--);
            share = std::min(even, leftFor(child));
            othersMinimaLeft -= child.minimum;
        }
        offer(child, std::max(0.0, share));
    }
    return available - remaining;
}

// The offers to the subviews along the axis, distributing `available` points; `order` is room
// for as many offers, to sort them in.
void distribute(std::span<Element* const> subviews, std::optional<double> available,
                std::optional<double> crossProposal, const StackParameters& parameters, LayoutPass& pass,
                std::span<Offer> offers, std::span<Offer> order) {
    const std::size_t count = subviews.size();
    std::fill(offers.begin(), offers.end(), Offer{});
    if (!available) return;  // every child takes its ideal size

    const Axis axis = parameters.axis;
    double remaining = *available - parameters.spacing * double(count > 0 ? count - 1 : 0);
    for (std::size_t i = 0; i < count; ++i) {
        Element* subview = subviews[i];
        subview->setStackAxis(axis);
        const double minimum = along(subview->measure(makeProposal(axis, 0.0, crossProposal), pass), axis);
        const double maximum = along(subview->measure(makeProposal(axis, ui::infinity, crossProposal), pass), axis);
        offers[i] = {offers[i].proposal,
                     minimum,
                     maximum - minimum,
                     subview->layoutPriority(),
                     subview->stackRole().isSpacer,
                     i};
    }
    // Higher priorities first; within a priority spacers last, the least flexible first.
    std::copy(offers.begin(), offers.end(), order.begin());
    std::stable_sort(order.begin(), order.end(), [](const Offer& a, const Offer& b) {
        if (a.priority != b.priority) return a.priority > b.priority;
        if (a.isSpacer != b.isSpacer) return b.isSpacer;
        return a.flexibility < b.flexibility;
    });
    std::size_t groupStart = 0;
    while (groupStart < count) {
        std::size_t groupEnd = groupStart;
        while (groupEnd < count && order[groupEnd].priority == order[groupStart].priority) ++groupEnd;
        // Lower priorities keep at least their minimum.
        double reservedForLower = 0;
        for (std::size_t k = groupEnd; k < count; ++k) reservedForLower += order[k].minimum;
        remaining -= distributeGroup(subviews, order.data() + groupStart, groupEnd - groupStart,
                                     remaining - reservedForLower, crossProposal, axis, pass, offers);
        groupStart = groupEnd;
    }
}

}  // namespace

bool isRightToLeft(const Element& element) {
    return element.environment().platform().layoutDirection == LayoutDirection::rightToLeft;
}

void placeChild(Element& container, Element& child, const Rect& logical, LayoutPass& pass) {
    const Rect& box = container.frame();
    const double x = isRightToLeft(container) ? box.width() - logical.maxX() : logical.x();
    child.place(Rect(box.x() + x, box.y() + logical.y(), logical.width(), logical.height()), pass);
}

void placeAligned(Element& container, Element& child, const ProposedSize& proposal, const Rect& area,
                  Alignment alignment, LayoutPass& pass) {
    const Size size = child.measure(proposal, pass);
    const double areaGuideX = alignment.horizontal.key().defaultValue(ViewDimensions{area.width(), area.height()});
    const double areaGuideY = alignment.vertical.key().defaultValue(ViewDimensions{area.width(), area.height()});
    const double childGuideX = child.guide(alignment.horizontal.key(), size, pass);
    const double childGuideY = child.guide(alignment.vertical.key(), size, pass);
    placeChild(container, child,
               Rect(area.x() + areaGuideX - childGuideX, area.y() + areaGuideY - childGuideY, size.width, size.height),
               pass);
}

StackArrangement arrangeStack(std::span<Element* const> subviews, const ProposedSize& proposal,
                              const StackParameters& parameters, LayoutPass& pass) {
    StackArrangement arrangement;
    arrangement.proposal = proposal;
    if (subviews.empty()) return arrangement;
    const Axis axis = parameters.axis;
    const std::optional<double> crossProposal = axis == Axis::horizontal ? proposal.height : proposal.width;
    // Most stacks hold a few subviews: their offers live on the call stack, not the heap.
    constexpr std::size_t fewSubviews = 8;
    std::array<Offer, 2 * fewSubviews> few;
    std::vector<Offer> many;
    const std::size_t count = subviews.size();
    if (count > fewSubviews) many.resize(2 * count);
    const std::span<Offer> room = count > fewSubviews ? std::span<Offer>(many) : std::span<Offer>(few);
    const std::span<Offer> offers = room.first(count);
    distribute(subviews, proposal.along(axis), crossProposal, parameters, pass, offers, room.subspan(count, count));
    arrangement.slots.resize(count);
    double total = parameters.spacing * double(subviews.size() - 1);
    double below = 0;
    for (std::size_t i = 0; i < subviews.size(); ++i) {
        subviews[i]->setStackAxis(axis);
        const ProposedSize offer = makeProposal(axis, offered(offers[i]), crossProposal);
        const Size size = subviews[i]->measure(offer, pass);
        total += along(size, axis);
        const double guide = subviews[i]->guide(*parameters.alignment, size, pass);
        arrangement.slots[i] = {offer, size, guide};
        arrangement.guideLine = std::max(arrangement.guideLine, guide);
        below = std::max(below, across(size, axis) - guide);
    }
    const double crossSize = arrangement.guideLine + below;
    arrangement.size = axis == Axis::horizontal ? Size{total, crossSize} : Size{crossSize, total};
    return arrangement;
}

Size stackSize(std::span<Element* const> subviews, const ProposedSize& proposal, const StackParameters& parameters,
               LayoutPass& pass) {
    return arrangeStack(subviews, proposal, parameters, pass).size;
}

void placeArranged(Element& container, std::span<Element* const> subviews, const StackArrangement& arrangement,
                   const StackParameters& parameters, LayoutPass& pass) {
    const Axis axis = parameters.axis;
    double position = 0;
    for (std::size_t i = 0; i < subviews.size() && i < arrangement.slots.size(); ++i) {
        // Asked again what it was offered (an answer kept), the subview places itself as then.
        subviews[i]->measure(arrangement.slots[i].proposal, pass);
        const Size size = arrangement.slots[i].size;
        const double crossOffset = arrangement.guideLine - arrangement.slots[i].guide;
        const Rect logical = axis == Axis::horizontal ? Rect(position, crossOffset, size.width, size.height)
                                                      : Rect(crossOffset, position, size.width, size.height);
        placeChild(container, *subviews[i], logical, pass);
        position += along(size, axis) + parameters.spacing;
    }
}

bool isStackGuide(const AlignmentKey& key, const StackParameters& parameters) {
    return &key == &VerticalAlignment::firstTextBaseline.key() || &key == &VerticalAlignment::lastTextBaseline.key() ||
           &key == parameters.alignment;
}

std::optional<double> stackGuide(std::span<Element* const> subviews, const StackParameters& parameters,
                                 const AlignmentKey& key, const StackArrangement& arrangement, LayoutPass& pass) {
    if (subviews.empty() || !isStackGuide(key, parameters)) return std::nullopt;
    if (&key == parameters.alignment) {
        // The stack's alignment only places its children: its own guide is explicit only when
        // a child sets one explicitly.
        for (std::size_t i = 0; i < subviews.size(); ++i)
            if (subviews[i]->explicitGuide(key, arrangement.slots[i].size, pass)) return arrangement.guideLine;
        return std::nullopt;
    }
    // Baselines: of the first (or last) child, at its position in the stack.
    const bool isFirst = &key == &VerticalAlignment::firstTextBaseline.key();
    const std::size_t index = isFirst ? 0 : subviews.size() - 1;
    const auto childBaseline = subviews[index]->explicitGuide(key, arrangement.slots[index].size, pass);
    if (!childBaseline) return std::nullopt;
    double offset = 0;
    if (parameters.axis == Axis::vertical) {
        for (std::size_t i = 0; i < index; ++i) offset += arrangement.slots[i].size.height + parameters.spacing;
    } else {
        offset = arrangement.guideLine - arrangement.slots[index].guide;
    }
    return offset + *childBaseline;
}

Size layeredSize(std::span<Element* const> subviews, const ProposedSize& proposal, LayoutPass& pass) {
    Size result{0, 0};
    for (Element* subview : subviews) {
        subview->setStackAxis(std::nullopt);
        const Size size = subview->measure(proposal, pass);
        result.width = std::max(result.width, size.width);
        result.height = std::max(result.height, size.height);
    }
    return result;
}

void placeLayered(Element& container, std::span<Element* const> subviews, Alignment alignment, LayoutPass& pass) {
    const ProposedSize proposal = container.placedProposal();
    // Children line up on the alignment guides; the guide line sits where the largest
    // child's guide does, which for the built-in guides is the frame's guide.
    double guideX = 0, guideY = 0;
    std::vector<Size> sizes(subviews.size());
    for (std::size_t i = 0; i < subviews.size(); ++i) {
        sizes[i] = subviews[i]->measure(proposal, pass);
        guideX = std::max(guideX, subviews[i]->guide(alignment.horizontal.key(), sizes[i], pass));
        guideY = std::max(guideY, subviews[i]->guide(alignment.vertical.key(), sizes[i], pass));
    }
    for (std::size_t i = 0; i < subviews.size(); ++i) {
        const double x = guideX - subviews[i]->guide(alignment.horizontal.key(), sizes[i], pass);
        const double y = guideY - subviews[i]->guide(alignment.vertical.key(), sizes[i], pass);
        placeChild(container, *subviews[i], Rect(x, y, sizes[i].width, sizes[i].height), pass);
    }
}

Size measureSubviews(std::span<Element* const> subviews, const ProposedSize& proposal, LayoutPass& pass) {
    if (subviews.empty()) return {0, 0};
    if (subviews.size() == 1) return subviews.front()->measure(proposal, pass);
    return stackSize(subviews, proposal, {Axis::vertical, &HorizontalAlignment::center.key(), 8}, pass);
}

void placeSubviews(Element& container, std::span<Element* const> subviews, LayoutPass& pass) {
    const Rect area({0, 0}, container.frame().size);
    // A container that passes its proposal through proposes its subview what it was proposed,
    // which its subview answered with the container's size; one that proposes its subview
    // something else (and places it in its own size) proposes that size.
    const ProposedSize proposal = container.placedProposal();
    const bool isPassedThrough = subviews.size() == 1 && subviews.front()->measure(proposal, pass) == area.size;
    placeSubviewsIn(container, subviews, area, isPassedThrough ? proposal : ProposedSize::fixed(area.size),
                    Alignment::center, pass);
}

void placeSubviewsIn(Element& container, std::span<Element* const> subviews, const Rect& area, Alignment alignment,
                     LayoutPass& pass) {
    placeSubviewsIn(container, subviews, area, ProposedSize::fixed(area.size), alignment, pass);
}

void placeSubviewsIn(Element& container, std::span<Element* const> subviews, const Rect& area,
                     const ProposedSize& proposal, Alignment alignment, LayoutPass& pass) {
    if (subviews.empty()) return;
    if (subviews.size() == 1) {
        placeAligned(container, *subviews.front(), proposal, area, alignment, pass);
        return;
    }
    // Several views where one is expected: a vertical stack, centred in the area, arranged as
    // measuring arranged them.
    const StackParameters parameters{Axis::vertical, &HorizontalAlignment::center.key(), 8};
    const StackArrangement arrangement = arrangeStack(subviews, proposal, parameters, pass);
    double y = area.y() + (area.height() - arrangement.size.height) / 2;
    for (std::size_t i = 0; i < subviews.size(); ++i) {
        const Size size = arrangement.slots[i].size;
        placeChild(container, *subviews[i],
                   Rect(area.x() + (area.width() - size.width) / 2, y, size.width, size.height), pass);
        y += size.height + parameters.spacing;
    }
}

}  // namespace ui::detail
