#pragma once

// Alignment guides: how a stack lines up its children across its axis, how a frame or ZStack
// places a child, and custom guides declared by the application.
//
//   // A custom vertical guide shared by views in different stacks:
//   inline constexpr ui::AlignmentKey midIcon{"midIcon", ui::Axis::vertical,
//                                             [](const ui::ViewDimensions& d) { return d.height / 2; }};
//   ui::VerticalAlignment(midIcon)
//
// Horizontal guides are measured from the view's leading edge, so they mirror in
// right-to-left layouts without further work.

#include "Platform/UI/Geometry.h"

namespace ui {

namespace detail {
class Element;
}

struct ViewDimensions;

// The identity of an alignment guide, the axis it measures along (horizontal guides are x
// positions, vertical guides y positions) and its value when a view sets none explicitly.
struct AlignmentKey {
    const char* name;
    Axis axis;
    double (*defaultValue)(const ViewDimensions&);
};

class HorizontalAlignment {
public:
    static const HorizontalAlignment leading, center, trailing;

    constexpr explicit HorizontalAlignment(const AlignmentKey& key) : key_(&key) {}
    constexpr const AlignmentKey& key() const { return *key_; }
    friend constexpr bool operator==(HorizontalAlignment a, HorizontalAlignment b) { return a.key_ == b.key_; }

private:
    const AlignmentKey* key_;
};

class VerticalAlignment {
public:
    static const VerticalAlignment top, center, bottom, firstTextBaseline, lastTextBaseline;

    constexpr explicit VerticalAlignment(const AlignmentKey& key) : key_(&key) {}
    constexpr const AlignmentKey& key() const { return *key_; }
    friend constexpr bool operator==(VerticalAlignment a, VerticalAlignment b) { return a.key_ == b.key_; }

private:
    const AlignmentKey* key_;
};

// A horizontal and a vertical guide together, for frames, overlays and ZStacks.
struct Alignment {
    HorizontalAlignment horizontal;
    VerticalAlignment vertical;

    static const Alignment topLeading, top, topTrailing, leading, center, trailing, bottomLeading, bottom,
        bottomTrailing, centerFirstTextBaseline, leadingFirstTextBaseline, trailingFirstTextBaseline;

    friend constexpr bool operator==(const Alignment&, const Alignment&) = default;
};

// A view's size and its alignment guides, as seen by alignment guide functions and custom
// layouts. Guides a view does not set explicitly take their key's default.
struct ViewDimensions {
    double width = 0;
    double height = 0;

    double operator[](HorizontalAlignment guide) const;
    double operator[](VerticalAlignment guide) const;

    // Set by the layout engine; null for plain dimensions.
    const detail::Element* source = nullptr;
};

namespace detail {
inline constexpr AlignmentKey leadingKey{"leading", Axis::horizontal, [](const ViewDimensions&) { return 0.0; }};
inline constexpr AlignmentKey horizontalCenterKey{"center", Axis::horizontal,
                                                  [](const ViewDimensions& d) { return d.width / 2; }};
inline constexpr AlignmentKey trailingKey{"trailing", Axis::horizontal,
                                          [](const ViewDimensions& d) { return d.width; }};
inline constexpr AlignmentKey topKey{"top", Axis::vertical, [](const ViewDimensions&) { return 0.0; }};
inline constexpr AlignmentKey verticalCenterKey{"center", Axis::vertical,
                                                [](const ViewDimensions& d) { return d.height / 2; }};
inline constexpr AlignmentKey bottomKey{"bottom", Axis::vertical, [](const ViewDimensions& d) { return d.height; }};
// A view without text has its baselines at its bottom edge.
inline constexpr AlignmentKey firstBaselineKey{"firstTextBaseline", Axis::vertical,
                                               [](const ViewDimensions& d) { return d.height; }};
inline constexpr AlignmentKey lastBaselineKey{"lastTextBaseline", Axis::vertical,
                                              [](const ViewDimensions& d) { return d.height; }};
}  // namespace detail

inline constexpr HorizontalAlignment HorizontalAlignment::leading{detail::leadingKey};
inline constexpr HorizontalAlignment HorizontalAlignment::center{detail::horizontalCenterKey};
inline constexpr HorizontalAlignment HorizontalAlignment::trailing{detail::trailingKey};
inline constexpr VerticalAlignment VerticalAlignment::top{detail::topKey};
inline constexpr VerticalAlignment VerticalAlignment::center{detail::verticalCenterKey};
inline constexpr VerticalAlignment VerticalAlignment::bottom{detail::bottomKey};
inline constexpr VerticalAlignment VerticalAlignment::firstTextBaseline{detail::firstBaselineKey};
inline constexpr VerticalAlignment VerticalAlignment::lastTextBaseline{detail::lastBaselineKey};

inline constexpr Alignment Alignment::topLeading{HorizontalAlignment::leading, VerticalAlignment::top};
inline constexpr Alignment Alignment::top{HorizontalAlignment::center, VerticalAlignment::top};
inline constexpr Alignment Alignment::topTrailing{HorizontalAlignment::trailing, VerticalAlignment::top};
inline constexpr Alignment Alignment::leading{HorizontalAlignment::leading, VerticalAlignment::center};
inline constexpr Alignment Alignment::center{HorizontalAlignment::center, VerticalAlignment::center};
inline constexpr Alignment Alignment::trailing{HorizontalAlignment::trailing, VerticalAlignment::center};
inline constexpr Alignment Alignment::bottomLeading{HorizontalAlignment::leading, VerticalAlignment::bottom};
inline constexpr Alignment Alignment::bottom{HorizontalAlignment::center, VerticalAlignment::bottom};
inline constexpr Alignment Alignment::bottomTrailing{HorizontalAlignment::trailing, VerticalAlignment::bottom};
inline constexpr Alignment Alignment::centerFirstTextBaseline{HorizontalAlignment::center,
                                                              VerticalAlignment::firstTextBaseline};
inline constexpr Alignment Alignment::leadingFirstTextBaseline{HorizontalAlignment::leading,
                                                               VerticalAlignment::firstTextBaseline};
inline constexpr Alignment Alignment::trailingFirstTextBaseline{HorizontalAlignment::trailing,
                                                                VerticalAlignment::firstTextBaseline};

}  // namespace ui
