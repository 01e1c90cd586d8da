#pragma once

// Custom layouts: a layout sizes itself from its subviews and places them.
//
//   struct FlowLayout : ui::Layout {
//       double spacing = 6;
//       ui::Size sizeThatFits(const ui::ProposedSize& p, const ui::LayoutSubviews& subviews) const override;
//       void placeSubviews(const ui::Rect& bounds, const ui::ProposedSize& p, const ui::LayoutSubviews& subviews) const override;
//   };
//   ui::CustomLayout(FlowLayout{}, {chipA, chipB, chipC})
//
// Coordinates run from the leading edge; right-to-left layouts are mirrored for you. A
// subview that is not placed is drawn at the bounds' centre with its ideal size.

#include <memory>
#include <vector>

#include "Platform/UI/ProposedSize.h"
#include "Platform/UI/UnitPoint.h"
#include "Platform/UI/View.h"

namespace ui {

namespace detail {
class Element;
}

// A child of a custom layout: measure it, read its guides and priority, place it.
class LayoutSubview {
public:
    explicit LayoutSubview(detail::Element& element) : element_(&element) {}
    Size sizeThatFits(const ProposedSize& proposal) const;
    ViewDimensions dimensions(const ProposedSize& proposal) const;
    double priority() const;
    // Places the subview with its `anchor` point at `position` (bounds coordinates), proposing
    // it `proposal`.
    void place(Point position, UnitPoint anchor = UnitPoint::topLeading,
               const ProposedSize& proposal = ProposedSize::unspecified()) const;

private:
    detail::Element* element_;
};

using LayoutSubviews = std::vector<LayoutSubview>;

class Layout {
public:
    virtual ~Layout() = default;
    virtual Size sizeThatFits(const ProposedSize& proposal, const LayoutSubviews& subviews) const = 0;
    virtual void placeSubviews(const Rect& bounds, const ProposedSize& proposal,
                               const LayoutSubviews& subviews) const = 0;
};

class CustomLayout : public View {
public:
    template <class L>
    requires std::is_base_of_v<Layout, L> CustomLayout(L layout, std::vector<View> children)
        : CustomLayout(std::shared_ptr<const Layout>(std::make_shared<const L>(std::move(layout))),
                       std::move(children)) {}
    CustomLayout(std::shared_ptr<const Layout> layout, std::vector<View> children);
};

}  // namespace ui
