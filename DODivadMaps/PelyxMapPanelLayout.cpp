/*
 * Computes panel sizes and detent changes from plain numbers and enum values; the detent steps
 * rely on the enum's order of peek, half, full.
 */
#include "DODivadMaps/PelyxMapPanelLayout.h"

#include <algorithm>
#include <cmath>

double PelyxMapPanelLayout::dockedHeight(PelyxMapPanelDetent detent, double container, double margin) {
    const double available = std::max(container - 2 * margin, 0.0);
    const double peek = std::min(available, peekHeight);
    switch (detent) {
        case PelyxMapPanelDetent::peek: return peek;
        case PelyxMapPanelDetent::half:
            // Of the whole container, not of the room left inside the margins.
            return std::min(available, std::max(0.55 * container, peekHeight));
        // With a container of 800 and a margin of 8, the room is 784 and full is 760. At 100 the
        // room of 84 would leave 60, so peek's 84 wins.
        case PelyxMapPanelDetent::full: return std::max(peek, available - 3 * margin);
    }
    return peek;
}

double PelyxMapPanelLayout::sideWidth(double container, double margin) {
    // A width of 500 gives 170, raised to 280; 1,000 gives 340; 1,200 gives 408, cut to 380.
    const double preferred = std::clamp(0.34 * container, 280.0, 380.0);
    return std::max(std::min(container - 2 * margin, preferred), 0.0);
}

PelyxMapPanelForm PelyxMapPanelLayout::form(bool isCompactWidth, PelyxPlatform platform) {
    return isCompactWidth && platform != PelyxPlatform::macOS ? PelyxMapPanelForm::sheet : PelyxMapPanelForm::side;
}

bool PelyxMapPanelLayout::isMapInteractive(PelyxMapPanelDetent detent) { return detent != PelyxMapPanelDetent::full; }

PelyxMapPanelDetent PelyxMapPanelLayout::toggled(PelyxMapPanelDetent detent) {
    return detent == PelyxMapPanelDetent::peek ? PelyxMapPanelDetent::half : PelyxMapPanelDetent::peek;
}

PelyxMapPanelDetent PelyxMapPanelLayout::detentAfter(PelyxMapPanelDetent detent, double translation, double threshold) {
    const int index = static_cast<int>(detent);
    const int last = static_cast<int>(allCases<PelyxMapPanelDetent>.size()) - 1;
    // NaN has to be caught by the finite check: it never compares below the threshold, so it would
    // pass as a downward drag.
    if (index < 0 || index > last || !std::isfinite(translation) || std::abs(translation) < threshold) return detent;
    const int step = translation < 0 ? 1 : -1;
    // Half dragged up by 60 with a threshold of 40 becomes full; full dragged up stays full.
    return static_cast<PelyxMapPanelDetent>(std::clamp(index + step, 0, last));
}
