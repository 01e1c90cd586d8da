#pragma once

#include <vector>

#include "DODivadComponents/PelyxSheetDetent.h"

// How a kit sheet is presented: the heights it may rest at, its drag indicator, its close
// button and how it may be dismissed. Every field can be changed after construction.
struct PelyxSheetConfiguration {
    std::vector<PelyxSheetDetent> detents{PelyxSheetDetent::large()};
    bool showsDragIndicator = true;
    // A close button sits in the sheet's toolbar.
    bool showsCloseButton = true;
    // Swiping the sheet down does not dismiss it (its close button still does).
    bool isInteractiveDismissDisabled = false;
    // Scrolling the content dismisses the keyboard interactively.
    bool scrollDismissesKeyboard = true;

    // Every default: the large detent only.
    static PelyxSheetConfiguration standard();
    // The medium and the large detents.
    static PelyxSheetConfiguration halfAndFull();

    // The platform detents to present, normalised, in order and without repeats; the large
    // detent alone when none is given.
    std::vector<ui::PresentationDetent> presentationDetents() const;
    // Whether the sheet gets a navigation title bar: it has a title or a close button.
    bool usesNavigationChrome(bool hasTitle) const { return hasTitle || showsCloseButton; }

    friend bool operator==(const PelyxSheetConfiguration&, const PelyxSheetConfiguration&) = default;
};
