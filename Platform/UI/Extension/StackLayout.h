#pragma once

// Layout algorithms shared by containers: stacks (distribution by flexibility and priority,
// spacing between present children, cross-axis alignment by guides), layering (ZStack,
// overlays), and placement of a child at a rectangle given from its container's leading
// edge (mirrored for right-to-left).

#include <optional>
#include <span>
#include <vector>

#include "Platform/UI/Alignment.h"
#include "Platform/UI/ProposedSize.h"

namespace ui::detail {

class Element;
class LayoutPass;

struct StackParameters {
    Axis axis = Axis::vertical;
    const AlignmentKey* alignment = nullptr;  // the cross-axis guide
    double spacing = 8;
};

// How a stack arranges its subviews for one proposal: what each is proposed and answers,
// where the guide line runs, and the stack's size.
struct StackArrangement {
    // One subview's answer and its alignment guide.
    struct Slot {
        ProposedSize proposal;  // what the subview was proposed
        Size size;
        double guide = 0;
    };
    ProposedSize proposal;
    std::vector<Slot> slots;
    double guideLine = 0;
    Size size;
};

StackArrangement arrangeStack(std::span<Element* const> subviews, const ProposedSize& proposal,
                              const StackParameters& parameters, LayoutPass& pass);
Size stackSize(std::span<Element* const> subviews, const ProposedSize& proposal, const StackParameters& parameters,
               LayoutPass& pass);
// Places the subviews as `arrangement` says (the arrangement made for the container's size).
void placeArranged(Element& container, std::span<Element* const> subviews, const StackArrangement& arrangement,
                   const StackParameters& parameters, LayoutPass& pass);
// Whether a stack may know its own value for `key`: its alignment guide and the text baselines.
bool isStackGuide(const AlignmentKey& key, const StackParameters& parameters);
// The stack's own value for a guide when arranged as `arrangement` (its alignment line for its
// own alignment, its first or last child's baseline for baselines).
std::optional<double> stackGuide(std::span<Element* const> subviews, const StackParameters& parameters,
                                 const AlignmentKey& key, const StackArrangement& arrangement, LayoutPass& pass);

// Layers: each subview is proposed what the container was.
Size layeredSize(std::span<Element* const> subviews, const ProposedSize& proposal, LayoutPass& pass);
void placeLayered(Element& container, std::span<Element* const> subviews, Alignment alignment, LayoutPass& pass);

// A single subview passes through; several are stacked vertically, centred, 8 points apart.
Size measureSubviews(std::span<Element* const> subviews, const ProposedSize& proposal, LayoutPass& pass);
void placeSubviews(Element& container, std::span<Element* const> subviews, LayoutPass& pass);

// Places the subviews in `area` (logical): one aligned by `alignment`, several stacked
// vertically and centred. They are proposed `proposal` as they were when measured (the area's
// size when none is given).
void placeSubviewsIn(Element& container, std::span<Element* const> subviews, const Rect& area, Alignment alignment,
                     LayoutPass& pass);
void placeSubviewsIn(Element& container, std::span<Element* const> subviews, const Rect& area,
                     const ProposedSize& proposal, Alignment alignment, LayoutPass& pass);

// Places `child` at `logical`, given relative to the container's top-leading corner in the
// container's layout direction.
void placeChild(Element& container, Element& child, const Rect& logical, LayoutPass& pass);
// Places `child` (measured with `proposal`) in `area` (logical, relative to the container)
// so that their `alignment` guides coincide.
void placeAligned(Element& container, Element& child, const ProposedSize& proposal, const Rect& area,
                  Alignment alignment, LayoutPass& pass);

// Whether the container lays out right to left.
bool isRightToLeft(const Element& element);

}  // namespace ui::detail
