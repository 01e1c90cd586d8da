/*
 * Implements the elements behind layout modifiers such as padding, frames and aspect ratio, and
 * the functions that wrap a view in them. In computeSize an element turns its parent's proposal
 * into one for the content and reports a size; placeChildren later works from placedProposal() and
 * frame() to position the content. Helpers such as childProposal and arrange serve both steps, so
 * that content is placed with the lengths it was measured for. explicitGuide passes a guide of the
 * content outwards in the element's own coordinates.
 */
#include <algorithm>
#include <cmath>

#include "Platform/UI/Extension/StackLayout.h"
#include "Platform/UI/ViewModifiers.h"
#include "Platform/UI/internal/Animator.h"
#include "Platform/UI/internal/LayoutModifierElements.h"
#include "Platform/UI/internal/WindowState.h"
#include "Platform/UI/internal/ZIndex.h"

namespace ui::detail {

namespace {

// Takes `by` off a proposed length but keeps the special values: unset stays unset and infinity
// stays infinite. A finite length stops at zero, so 100 less 16 gives 84 and 10 less 16 gives 0.
std::optional<double> shrink(std::optional<double> length, double by) {
    if (!length) return std::nullopt;
    if (std::isinf(*length)) return length;
    return std::max(0.0, *length - by);
}

// The guide of a single subview placed at `offset` inside a container, when it sets one.
std::optional<double> offsetGuide(Element& container, const AlignmentKey& key, Point offset, Size childSize,
                                  LayoutPass& pass) {
    const auto& subviews = container.childSubviews();
    if (subviews.size() != 1) return std::nullopt;
    const auto value = subviews.front()->explicitGuide(key, childSize, pass);
    if (!value) return std::nullopt;
    // The guide counts from the child's origin, so the offset restates it from the container's: 12
    // in a child placed at 8 becomes 20.
    return *value + (key.axis == Axis::horizontal ? offset.x : offset.y);
}

// Where `child` of `size` sits in `area` by `alignment`.
Point alignedOrigin(Element& child, Size size, Size area, Alignment alignment, LayoutPass& pass) {
    // Subtracting the child's guide from the area's makes the two lines coincide. For guides at
    // half the length, an area of 100 and a child of 40 give 50 - 20 = 30; a larger child gets a
    // negative origin.
    const double x = alignment.horizontal.key().defaultValue(ViewDimensions{area.width, area.height}) -
                     child.guide(alignment.horizontal.key(), size, pass);
    const double y = alignment.vertical.key().defaultValue(ViewDimensions{area.width, area.height}) -
                     child.guide(alignment.vertical.key(), size, pass);
    return {x, y};
}

}  // namespace

// --- Padding -----------------------------------------------------------------------------------

Size PaddingElement::computeSize(const ProposedSize& proposal, LayoutPass& pass) {
    const EdgeInsets& insets = data().insets;
    // Insets of 8 on both sides turn a proposed width of 100 into 84; if the content answers 60,
    // the padded width is 76.
    const Size inner = measureSubviews(
        childSubviews(), {shrink(proposal.width, insets.horizontal()), shrink(proposal.height, insets.vertical())},
        pass);
    return {std::max(0.0, inner.width + insets.horizontal()), std::max(0.0, inner.height + insets.vertical())};
}

void PaddingElement::placeChildren(LayoutPass& pass) {
    const EdgeInsets& insets = data().insets;
    const Rect area(insets.leading, insets.top, std::max(0.0, frame().width() - insets.horizontal()),
                    std::max(0.0, frame().height() - insets.vertical()));
    // The content is proposed the shrunken original proposal, as in computeSize, and not the
    // area's size, because a child may answer the two differently.
    const ProposedSize proposal = placedProposal();
    placeSubviewsIn(*this, childSubviews(), area,
                    {shrink(proposal.width, insets.horizontal()), shrink(proposal.height, insets.vertical())},
                    Alignment::center, pass);
}

std::optional<double> PaddingElement::explicitGuide(const AlignmentKey& key, Size size, LayoutPass& pass) {
    const EdgeInsets& insets = data().insets;
    // Only the final size is known here, not the proposal that led to it, so the content is
    // measured again at the size inside the insets.
    const Size inner{std::max(0.0, size.width - insets.horizontal()), std::max(0.0, size.height - insets.vertical())};
    const auto& subviews = childSubviews();
    if (subviews.size() != 1) return std::nullopt;
    return offsetGuide(*this, key, {insets.leading, insets.top},
                       subviews.front()->measure(ProposedSize::fixed(inner), pass), pass);
}

// --- Frames ------------------------------------------------------------------------------------

ProposedSize FrameElement::childProposal(const ProposedSize& proposal) const {
    const FrameLimits& l = data().limits;
    // A fixed frame keeps its exact lengths in the ideal fields; an axis without one passes the
    // parent's proposal through.
    if (data().isFixed)
        return {l.idealWidth ? l.idealWidth : proposal.width, l.idealHeight ? l.idealHeight : proposal.height};
    auto axis = [](std::optional<double> proposed, std::optional<double> minimum, std::optional<double> ideal,
                   std::optional<double> maximum) -> std::optional<double> {
        // With a minimum of 50 and a maximum of 200, a proposal of 300 becomes 200 and one of 20
        // becomes 50. The ideal stands in for a missing proposal and is clamped too.
        std::optional<double> value = proposed ? proposed : ideal;
        // A frame that admits one length only proposes it, asked for its ideal or not.
        if (!value && minimum && maximum && *minimum >= *maximum) value = *minimum;
        // A lone minimum or maximum does not make a proposal; computeSize applies it to the
        // content's answer instead.
        if (!value) return std::nullopt;
        if (minimum) value = std::max(*minimum, *value);
        if (maximum) value = std::min(*maximum, *value);
        return value;
    };
    return {axis(proposal.width, l.minWidth, l.idealWidth, l.maxWidth),
            axis(proposal.height, l.minHeight, l.idealHeight, l.maxHeight)};
}

Size FrameElement::computeSize(const ProposedSize& proposal, LayoutPass& pass) {
    const FrameLimits& l = data().limits;
    const ProposedSize inner = childProposal(proposal);
    const Size child = measureSubviews(childSubviews(), inner, pass);
    // A fixed length wins over the content's size, so the content may overhang the frame.
    if (data().isFixed) return {l.idealWidth.value_or(child.width), l.idealHeight.value_or(child.height)};
    auto axis = [](double childLength, std::optional<double> proposed, std::optional<double> minimum,
                   std::optional<double> ideal, std::optional<double> maximum) {
        // Asked for its ideal length, the frame answers with its own ideal within the limits,
        // whatever the content measured.
        if (!proposed && ideal) {
            double value = *ideal;
            if (minimum) value = std::max(*minimum, value);
            if (maximum) value = std::min(*maximum, value);
            return value;
        }
        double result = childLength;
        // A minimum lets the frame shrink below its content to the proposal: content 300, proposal
        // 200 and minimum 100 give 200. Without a proposal this and the next step are plain clamps
        // of the content's length.
        if (minimum) result = std::max(*minimum, std::min(result, proposed.value_or(result)));
        // A maximum lets the frame grow past its content towards the proposal: content 60,
        // proposal 200 and maximum 150 give 150.
        if (maximum) result = std::min(*maximum, std::max(result, proposed.value_or(result)));
        return result;
    };
    return {axis(child.width, proposal.width, l.minWidth, l.idealWidth, l.maxWidth),
            axis(child.height, proposal.height, l.minHeight, l.idealHeight, l.maxHeight)};
}

void FrameElement::placeChildren(LayoutPass& pass) {
    const auto& subviews = childSubviews();
    // The content is proposed what measuring proposed it, so a row in a taller frame keeps the
    // lengths it measured; content larger than the frame (a scroll view asked for its ideal
    // height under a greatest one) is proposed the frame's own size, which bounds it.
    ProposedSize inner = childProposal(placedProposal());
    const Size measured = measureSubviews(subviews, inner, pass);
    // Absorbs rounding, so content that just matches the frame keeps its proposal. An overrun on
    // one axis replaces the proposal on both.
    constexpr double tolerance = 0.001;
    if (measured.width > frame().width() + tolerance || measured.height > frame().height() + tolerance)
        inner = childProposal(ProposedSize::fixed(frame().size));
    placeSubviewsIn(*this, subviews, Rect({0, 0}, frame().size), inner, data().limits.alignment, pass);
}

std::optional<double> FrameElement::explicitGuide(const AlignmentKey& key, Size size, LayoutPass& pass) {
    const auto& subviews = childSubviews();
    if (subviews.size() != 1) return std::nullopt;
    Element& child = *subviews.front();
    // The original proposal is not passed in, so the content is measured for the final size and
    // aligned in it to find its offset.
    const Size childSize = child.measure(childProposal(ProposedSize::fixed(size)), pass);
    return offsetGuide(*this, key, alignedOrigin(child, childSize, size, data().limits.alignment, pass), childSize,
                       pass);
}

// --- Fixed size ----------------------------------------------------------------------------------

Size FixedSizeElement::computeSize(const ProposedSize& proposal, LayoutPass& pass) {
    // An unspecified axis asks the content for its ideal length, which may exceed what the parent
    // offered. placeChildren has to build the same proposal, or text could wrap differently from
    // how it was measured.
    const ProposedSize inner{data().horizontal ? std::nullopt : proposal.width,
                             data().vertical ? std::nullopt : proposal.height};
    return measureSubviews(childSubviews(), inner, pass);
}

void FixedSizeElement::placeChildren(LayoutPass& pass) {
    const auto& subviews = childSubviews();
    if (subviews.size() != 1) return placeSubviews(*this, subviews, pass);
    const ProposedSize proposal = placedProposal();
    const ProposedSize inner{data().horizontal ? std::nullopt : proposal.width,
                             data().vertical ? std::nullopt : proposal.height};
    placeAligned(*this, *subviews.front(), inner, Rect({0, 0}, frame().size), Alignment::center, pass);
}

// --- Aspect ratio --------------------------------------------------------------------------------

ProposedSize AspectRatioElement::childProposal(const ProposedSize& proposal, LayoutPass& pass) {
    std::optional<double> ratio = data().ratio;
    if (!ratio) {
        // Without a given ratio the content's ideal size supplies one; if either ideal length is
        // zero, the proposal is returned unchanged below.
        const Size ideal = measureSubviews(childSubviews(), ProposedSize::unspecified(), pass);
        if (ideal.width > 0 && ideal.height > 0) ratio = ideal.width / ideal.height;
    }
    // Zero, negative, infinite and NaN ratios cannot shape a box, so they leave the proposal as it
    // is.
    if (!ratio || *ratio <= 0 || !std::isfinite(*ratio)) return proposal;
    const double r = *ratio;
    std::optional<double> width = proposal.width, height = proposal.height;
    // An infinite length counts as missing. If both are missing, the content's own size for this
    // proposal becomes the starting box.
    const bool hasWidth = width && std::isfinite(*width), hasHeight = height && std::isfinite(*height);
    if (!hasWidth && !hasHeight) {
        const Size ideal = measureSubviews(childSubviews(), proposal, pass);
        if (!std::isfinite(ideal.width) || !std::isfinite(ideal.height)) return proposal;
        width = ideal.width;
        height = ideal.height;
        if (*width <= 0 && *height <= 0) return proposal;
    }
    // The starting box: two known lengths are taken as they are, and a single one yields the
    // other, so width 300 at ratio 1.5 gives height 200.
    double w = hasWidth || (!hasHeight) ? *width : *height * r;
    double h = hasHeight || (!hasWidth) ? *height : *width / r;
    if (!hasWidth && hasHeight) w = h * r;
    if (!hasHeight && hasWidth) h = w / r;
    // A box of zero height counts as wider, which avoids dividing by zero.
    const bool isWider = h > 0 ? w / h > r : true;
    // Fit shortens the side that is too long, fill lengthens the one that is too short. At ratio
    // 1.5, a box of 300 by 100 is too wide (3 > 1.5): fit gives 150 by 100, fill 300 by 200.
    if (data().mode == ContentMode::fit) {
        if (isWider)
            w = h * r;
        else
            h = w / r;
    } else {
        if (isWider)
            h = w / r;
        else
            w = h * r;
    }
    return {w, h};
}

Size AspectRatioElement::computeSize(const ProposedSize& proposal, LayoutPass& pass) {
    // The content's answer is reported, not the computed box, so content that ignores its proposal
    // decides the size.
    return measureSubviews(childSubviews(), childProposal(proposal, pass), pass);
}

void AspectRatioElement::placeChildren(LayoutPass& pass) {
    const auto& subviews = childSubviews();
    if (subviews.size() != 1) return placeSubviews(*this, subviews, pass);
    placeAligned(*this, *subviews.front(), childProposal(placedProposal(), pass), Rect({0, 0}, frame().size),
                 Alignment::center, pass);
}

// --- Position ------------------------------------------------------------------------------------

Size PositionElement::computeSize(const ProposedSize& proposal, LayoutPass& pass) {
    // Takes all the space proposed, whatever the content measures; the content's size matters only
    // in placeChildren.
    return proposal.replacingUnspecified();
}

void PositionElement::placeChildren(LayoutPass& pass) {
    for (Element* subview : childSubviews()) {
        const Size size = subview->measure(ProposedSize::fixed(frame().size), pass);
        // The position is the content's centre, so half its size comes off: a 20 by 10 view at
        // (50, 30) starts at (40, 25). Several subviews share that centre.
        placeChild(
            *this, *subview,
            Rect(data().position.x - size.width / 2, data().position.y - size.height / 2, size.width, size.height),
            pass);
    }
}

// --- Alignment guides ------------------------------------------------------------------------------

void AlignmentGuideElement::update(Evaluation& evaluation) {
    // Raised for the whole window once a guide exists; nothing here lowers it when the guide goes
    // away.
    window()->hasAlignmentGuides = true;
    updateContent(evaluation, data().content);
}

std::optional<double> AlignmentGuideElement::explicitGuide(const AlignmentKey& key, Size size, LayoutPass& pass) {
    // Keys are told apart by address, so the modifier has to hold the very key object that the
    // alignment uses.
    if (&key == data().key) {
        const auto& subviews = childSubviews();
        ViewDimensions dimensions{size.width, size.height, subviews.size() == 1 ? subviews.front() : this};
        return data().value(dimensions);
    }
    return WrapperElement::explicitGuide(key, size, pass);
}

// --- Z-index -------------------------------------------------------------------------------------

double zIndexOf(const Element& element) {
    if (const auto* z = elementAs<const ZIndexElement>(&element)) return z->data().value;
    return 0;
}

void renderInZOrder(Element& container, RenderContext& context) {
    std::vector<std::pair<double, Element*>> order;
    bool hasZIndex = false;
    for (auto& child : container.children()) {
        if (!child) continue;
        std::vector<Element*> subviews;
        // One child may yield several subviews. Only a child with a single subview takes its
        // z-index; others count as 0 and are drawn as a unit.
        child->appendSubviews(subviews);
        const double z = subviews.size() == 1 ? zIndexOf(*subviews.front()) : 0;
        hasZIndex = hasZIndex || z != 0;
        order.emplace_back(z, child.get());
    }
    // Lower values draw first and are covered by later ones. The stable sort keeps declaration
    // order among equals: values 0, 2, 0, -1 draw the fourth child, then the first, third and
    // second.
    if (hasZIndex)
        std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [z, child] : order) child->render(context);
    renderRemoving(container, context);
}

// --- Safe area inset -------------------------------------------------------------------------------

void SafeAreaInsetElement::update(Evaluation& evaluation) {
    // Slot 0 is the content and slot 1 the inset; arrange and placeChildren read the children by
    // these indices and skip a null one.
    reconcileChildAt(0, data().content, environment(), evaluation);
    reconcileChildAt(1, data().inset, environment(), evaluation);
}

// Works out the total size and both rectangles for a proposal. In a height of 600, a bottom inset
// 50 high with spacing 8 leaves 542 for the content; if the content takes it all, the inset starts
// at 550.
SafeAreaInsetElement::Arrangement SafeAreaInsetElement::arrange(const ProposedSize& proposal, LayoutPass& pass) {
    std::vector<Element*> contentViews, insetViews;
    if (children()[0]) children()[0]->appendSubviews(contentViews);
    if (children()[1]) children()[1]->appendSubviews(insetViews);
    const Edge edge = data().edge;
    const bool isVertical = edge == Edge::top || edge == Edge::bottom;
    const double spacing = insetViews.empty() ? 0 : data().spacing.value_or(0);
    // The inset is offered the full length along its edge and asked for its ideal thickness. It is
    // measured first because the content is offered only what remains.
    const ProposedSize insetProposal =
        isVertical ? ProposedSize{proposal.width, std::nullopt} : ProposedSize{std::nullopt, proposal.height};
    const Size insetSize = measureSubviews(insetViews, insetProposal, pass);
    const ProposedSize contentProposal =
        isVertical ? ProposedSize{proposal.width, shrink(proposal.height, insetSize.height + spacing)}
                   : ProposedSize{shrink(proposal.width, insetSize.width + spacing), proposal.height};
    const Size contentSize = measureSubviews(contentViews, contentProposal, pass);
    Arrangement a;
    a.contentProposal = contentProposal;
    a.insetProposal = insetProposal;
    if (isVertical) {
        // The content's measured height counts, not the height it was offered, so content that
        // will not shrink makes the total exceed the proposal. Both rectangles span the larger
        // width.
        a.size = {std::max(contentSize.width, insetSize.width), contentSize.height + insetSize.height + spacing};
        const double insetY = edge == Edge::top ? 0 : contentSize.height + spacing;
        const double contentY = edge == Edge::top ? insetSize.height + spacing : 0;
        a.inset = Rect(0, insetY, a.size.width, insetSize.height);
        a.content = Rect(0, contentY, a.size.width, contentSize.height);
    } else {
        a.size = {contentSize.width + insetSize.width + spacing, std::max(contentSize.height, insetSize.height)};
        const double insetX = edge == Edge::leading ? 0 : contentSize.width + spacing;
        const double contentX = edge == Edge::leading ? insetSize.width + spacing : 0;
        a.inset = Rect(insetX, 0, insetSize.width, a.size.height);
        a.content = Rect(contentX, 0, contentSize.width, a.size.height);
    }
    return a;
}

Size SafeAreaInsetElement::computeSize(const ProposedSize& proposal, LayoutPass& pass) {
    return arrange(proposal, pass).size;
}

void SafeAreaInsetElement::placeChildren(LayoutPass& pass) {
    // computeSize keeps nothing, so the arrangement is worked out again. The rectangles follow
    // from measured sizes, not from frame().
    const Arrangement a = arrange(placedProposal(), pass);
    std::vector<Element*> contentViews, insetViews;
    if (children()[0]) children()[0]->appendSubviews(contentViews);
    if (children()[1]) children()[1]->appendSubviews(insetViews);
    placeSubviewsIn(*this, contentViews, a.content, a.contentProposal, Alignment::center, pass);
    placeSubviewsIn(*this, insetViews, a.inset, a.insetProposal, Alignment::center, pass);
}

// --- Modifier functions ----------------------------------------------------------------------------

View padding(const View& content, EdgeSet edges, double length) {
    EdgeInsets insets;
    if (edges.contains(Edge::top)) insets.top = length;
    if (edges.contains(Edge::leading)) insets.leading = length;
    if (edges.contains(Edge::bottom)) insets.bottom = length;
    if (edges.contains(Edge::trailing)) insets.trailing = length;
    return paddingInsets(content, insets);
}

View paddingInsets(const View& content, const EdgeInsets& insets) {
    return wrap<PaddingElement>(content, PaddingData{{}, insets});
}

View fixedFrame(const View& content, std::optional<double> width, std::optional<double> height, Alignment alignment) {
    FrameLimits limits;
    // Negative lengths become 0. FrameElement reads the ideal fields as exact because isFixed is
    // set, and an axis left out follows the content.
    limits.idealWidth = width ? std::optional<double>(std::max(0.0, *width)) : std::nullopt;
    limits.idealHeight = height ? std::optional<double>(std::max(0.0, *height)) : std::nullopt;
    limits.alignment = alignment;
    return wrap<FrameElement>(content, FrameData{{}, limits, true});
}

View flexibleFrame(const View& content, const FrameLimits& limits) {
    FrameLimits repaired = limits;
    // Limits out of order keep their order (a maximum below the minimum becomes the minimum).
    if (repaired.minWidth && repaired.maxWidth && *repaired.maxWidth < *repaired.minWidth)
        repaired.maxWidth = repaired.minWidth;
    if (repaired.minHeight && repaired.maxHeight && *repaired.maxHeight < *repaired.minHeight)
        repaired.maxHeight = repaired.minHeight;
    // With the limits in order, the clamps in FrameElement cannot contradict each other. An ideal
    // outside the limits is stored as given and clamped during layout.
    return wrap<FrameElement>(content, FrameData{{}, repaired, false});
}

View fixedSize(const View& content, bool horizontal, bool vertical) {
    return wrap<FixedSizeElement>(content, FixedSizeData{{}, horizontal, vertical});
}

View layoutPriority(const View& content, double priority) {
    return wrap<LayoutPriorityElement>(content, PriorityData{{}, priority});
}

View aspectRatio(const View& content, std::optional<double> ratio, ContentMode mode) {
    return wrap<AspectRatioElement>(content, AspectRatioData{{}, ratio, mode});
}

View position(const View& content, double x, double y) {
    return wrap<PositionElement>(content, PositionData{{}, {x, y}});
}

// The key is kept as a raw pointer, so it has to outlive the view and the elements made from it.
View alignmentGuide(const View& content, const AlignmentKey* key, bool isHorizontal,
                    std::function<double(const ViewDimensions&)> value) {
    return wrap<AlignmentGuideElement>(content, AlignmentGuideData{{}, key, std::move(value)});
}

View zIndex(const View& content, double value) { return wrap<ZIndexElement>(content, ZIndexData{{}, value}); }

View coordinateSpace(const View& content, std::string name) {
    return wrap<CoordinateSpaceElement>(content, CoordinateSpaceData{{}, std::move(name)});
}

View safeAreaInset(const View& content, Edge edge, std::optional<double> spacing, const View& inset) {
    // Empty content is returned as it is, so its inset is not shown either.
    if (content.isEmpty()) return content;
    return SafeAreaInsetElement::make(SafeAreaInsetData{content, edge, spacing, inset});
}

}  // namespace ui::detail
