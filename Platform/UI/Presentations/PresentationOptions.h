#pragma once

// Options that presented content gives its presentation, set with modifiers on the content:
//
//   editor.presentationDetents({ui::PresentationDetent::medium(), ui::PresentationDetent::large()})
//         .presentationDragIndicator(ui::Visibility::visible)
//         .interactiveDismissDisabled(hasChanges)
//   details.presentationCompactAdaptation(ui::PresentationAdaptation::sheet)
//
// The presentation reads the options nearest its root. Detents are the heights a sheet may
// rest at (the drag indicator moves between them); interactive dismissal is Escape, a click
// outside a popover and dragging a sheet down past its lowest detent (the dismiss action of
// the environment and the binding still close it); the compact adaptation says what a popover
// becomes in a compact-width window.

#include <cstdint>
#include <optional>
#include <vector>

#include "Platform/UI/Geometry.h"
#include "Platform/UI/UnitPoint.h"
#include "Platform/UI/View.h"
#include "Platform/UI/ViewTypes.h"

namespace ui {

struct PresentationDetent {
    enum class Kind : std::uint8_t { medium, large, fraction, height };
    Kind kind = Kind::large;
    double value = 0;  // fraction 0...1 of the window's height, or a height in points

    static PresentationDetent medium() { return {Kind::medium, 0}; }
    // The sheet's own height (up to the window's).
    static PresentationDetent large() { return {Kind::large, 0}; }
    static PresentationDetent fraction(double fraction) { return {Kind::fraction, fraction}; }
    static PresentationDetent height(double points) { return {Kind::height, points}; }
    friend bool operator==(const PresentationDetent&, const PresentationDetent&) = default;
};

// What a popover becomes where space is compact.
enum class PresentationAdaptation : std::uint8_t { automatic, none, popover, sheet, fullScreenCover };

// Where a popover attaches: to its view's bounds, or to a point of them.
struct PopoverAttachmentAnchor {
    std::optional<UnitPoint> point;
    static PopoverAttachmentAnchor bounds() { return {}; }
    static PopoverAttachmentAnchor at(UnitPoint point) { return {point}; }
    friend bool operator==(const PopoverAttachmentAnchor&, const PopoverAttachmentAnchor&) = default;
};

// How scrolling treats the keyboard (no on-screen keyboard on the desktop; kept for shared code).
enum class ScrollDismissesKeyboardMode : std::uint8_t { automatic, immediately, interactively, never };

View applyPresentationDetents(const View& content, std::vector<PresentationDetent> detents);
View applyPresentationDragIndicator(const View& content, Visibility visibility);
View applyInteractiveDismissDisabled(const View& content, bool isDisabled);
View applyPresentationCompactAdaptation(const View& content, PresentationAdaptation adaptation);
View applyScrollDismissesKeyboard(const View& content, ScrollDismissesKeyboardMode mode);

}  // namespace ui
