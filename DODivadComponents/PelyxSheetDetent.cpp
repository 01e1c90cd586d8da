/*
 * Brings a detent's payload into range, converts the detent to the platform's own and hashes it.
 * Conversion normalises first, so an out-of-range payload never reaches the platform, while
 * hashing works on the payload as it was given.
 */
#include "DODivadComponents/PelyxSheetDetent.h"

#include <algorithm>
#include <cmath>

PelyxSheetDetent PelyxSheetDetent::normalized() const {
    switch (kind_) {
        // Finiteness is tested before clamping because a NaN would pass through the clamp
        // unchanged. A fraction of 1.7 becomes 1.0, but infinity gives large.
        case Kind::fraction: return std::isfinite(value_) ? fraction(std::clamp(value_, 0.1, 1.0)) : large();
        case Kind::height: return std::isfinite(value_) ? height(std::max(value_, 44.0)) : large();
        case Kind::medium:
        case Kind::large: return *this;
    }
    return *this;
}

ui::PresentationDetent PelyxSheetDetent::presentationDetent() const {
    const PelyxSheetDetent detent = normalized();
    switch (detent.kind()) {
        case Kind::fraction: return ui::PresentationDetent::fraction(detent.value());
        case Kind::height: return ui::PresentationDetent::height(detent.value());
        case Kind::medium: return ui::PresentationDetent::medium();
        case Kind::large: return ui::PresentationDetent::large();
    }
    return ui::PresentationDetent::large();
}

std::size_t std::hash<PelyxSheetDetent>::operator()(const PelyxSheetDetent& detent) const noexcept {
    // 0.0 and -0.0 are equal, so they must hash alike.
    const double value = detent.value() == 0 ? 0.0 : detent.value();
    // Medium and large both carry the payload 0, so only the kind sets their hashes apart.
    return std::hash<double>{}(value)*31 + static_cast<std::size_t>(detent.kind());
}
