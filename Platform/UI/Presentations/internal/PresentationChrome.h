#pragma once

// The chrome around presented content (a sheet's panel, a popover's bubble, a dialog's box):
// it evaluates the content, reads the presentation options set on it, draws the decoration
// for them, and sizes the layer to the content's own size within the window.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Platform/UI/Binding.h"
#include "Platform/UI/Presentations/PresentationOptions.h"
#include "Platform/UI/ProposedSize.h"
#include "Platform/UI/View.h"

namespace ui::detail {
class WindowState;
}

namespace ui::presentations {

struct PresentationOptions {
    std::optional<std::vector<PresentationDetent>> detents;
    // Set with the detents: the caller's detent, read and written by the sheet.
    std::optional<Binding<PresentationDetent>> detentSelection;
    std::optional<Visibility> dragIndicator;
    std::optional<bool> isInteractiveDismissDisabled;
    std::optional<PresentationAdaptation> compactAdaptation;
    std::optional<PresentationBackgroundInteraction> backgroundInteraction;
    // Bindings compare by presence: each evaluation makes new ones for the same value.
    friend bool operator==(const PresentationOptions& a, const PresentationOptions& b) {
        return a.detents == b.detents && a.detentSelection.has_value() == b.detentSelection.has_value() &&
               a.dragIndicator == b.dragIndicator && a.isInteractiveDismissDisabled == b.isInteractiveDismissDisabled &&
               a.compactAdaptation == b.compactAdaptation && a.backgroundInteraction == b.backgroundInteraction;
    }
};

// What a presentation's closures share with its chrome: the options last read from the
// content, with the bindings of the latest evaluation (Escape consults them, tests read them).
struct PresentationRuntime {
    PresentationOptions options;
    enum class Kind : std::uint8_t { sheet, popover, dialog } kind = Kind::sheet;
    std::optional<Edge> arrowEdge;     // popovers: the side of the bubble the arrow is on
    std::optional<Point> anchorPoint;  // popovers: the point the arrow aims at, in window points
};

// The size of the chrome's content for a proposal.
using MeasureContent = std::function<Size(const ProposedSize& proposal)>;

struct ChromeSpec {
    View content;
    // The decorated content for the options read from it.
    std::function<View(const View& content, const PresentationOptions& options)> decorate;
    // The layer's size for the window's size, measuring the decorated content as needed (its
    // ideal size is `measure(ProposedSize::unspecified())`); none: the content sizes itself in
    // the space offered.
    std::function<Size(const MeasureContent& measure, Size window, const PresentationOptions& options)> size;
    std::shared_ptr<PresentationRuntime> runtime;
    // Told the options after an evaluation in which they changed (outside the evaluation).
    std::function<void(const PresentationOptions&)> onOptions;
};

View presentationChrome(ChromeSpec spec);

// Every chrome shown in `window`'s tree, with its runtime and frame, in tree order (for tests).
void forEachChrome(detail::WindowState& window, const std::function<void(const PresentationRuntime&, Rect)>& visit);

}  // namespace ui::presentations
