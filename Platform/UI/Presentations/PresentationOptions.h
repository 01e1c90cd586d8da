#pragma once

// Options that presented content gives its presentation, set with modifiers on the content:
//
//   editor.presentationDetents({ui::PresentationDetent::medium(), ui::PresentationDetent::large()})
//         .presentationDragIndicator(ui::Visibility::visible)
//         .interactiveDismissDisabled(hasChanges)
//   results.presentationDetents(std::vector{ui::PresentationDetent::height(96), ui::PresentationDetent::large()},
//                               detent.binding())
//          .presentationBackgroundInteraction(
//              ui::PresentationBackgroundInteraction::enabled(ui::PresentationDetent::height(96)))
//   details.presentationCompactAdaptation(ui::PresentationAdaptation::sheet)
//
// The presentation reads the options nearest its root. Detents are the heights a sheet may
// rest at (the drag indicator moves between them); with a selection binding the sheet rests
// at the detent the binding holds (a detent not offered: the offered one nearest in height)
// and writes the detent the user drags or taps it to. Interactive dismissal is Escape, a
// click outside a popover and dragging a sheet down past its lowest detent (the dismiss
// action of the environment and the binding still close it). Background interaction lets the
// window beneath a sheet take clicks, scrolls and keys, undimmed, while the sheet rests no
// higher than the given detent (at every detent without one); such a sheet stands at the
// window's bottom edge, so that what lies behind stays in sight above it. The compact
// adaptation says what a popover becomes in a compact-width window.

#include <cstdint>
#include <optional>
#include <vector>

#include "Platform/UI/Binding.h"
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

// Whether the window behind a sheet stays usable while the sheet is shown.
struct PresentationBackgroundInteraction {
    enum class Kind : std::uint8_t { automatic, disabled, enabled };
    Kind kind = Kind::automatic;
    // enabled: the highest detent at which the window behind is usable (none: every detent).
    std::optional<PresentationDetent> upThrough;

    // The presentation's own behaviour: a sheet blocks the window behind.
    static PresentationBackgroundInteraction automatic() { return {}; }
    static PresentationBackgroundInteraction disabled() { return {Kind::disabled, std::nullopt}; }
    static PresentationBackgroundInteraction enabled() { return {Kind::enabled, std::nullopt}; }
    static PresentationBackgroundInteraction enabled(PresentationDetent upThrough) {
        return {Kind::enabled, upThrough};
    }
    friend bool operator==(const PresentationBackgroundInteraction&,
                           const PresentationBackgroundInteraction&) = default;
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
View applyPresentationDetents(const View& content, std::vector<PresentationDetent> detents,
                              Binding<PresentationDetent> selection);
View applyPresentationBackgroundInteraction(const View& content, PresentationBackgroundInteraction interaction);
View applyPresentationDragIndicator(const View& content, Visibility visibility);
View applyInteractiveDismissDisabled(const View& content, bool isDisabled);
View applyPresentationCompactAdaptation(const View& content, PresentationAdaptation adaptation);
View applyScrollDismissesKeyboard(const View& content, ScrollDismissesKeyboardMode mode);

}  // namespace ui
