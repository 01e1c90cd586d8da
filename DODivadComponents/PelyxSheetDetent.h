#pragma once

#include <cstddef>
#include <functional>

#include "Platform/UI/Presentations/PresentationOptions.h"

// A height a sheet may rest at: a fraction of the available height, a fixed height in
// points, or the platform's medium or large detent. Equal when of the same kind with equal
// payloads (compared as numbers, so a payload that is not a number equals nothing).
class PelyxSheetDetent {
public:
    enum class Kind { fraction, height, medium, large };

    static PelyxSheetDetent fraction(double fraction) { return PelyxSheetDetent(Kind::fraction, fraction); }
    static PelyxSheetDetent height(double points) { return PelyxSheetDetent(Kind::height, points); }
    static PelyxSheetDetent medium() { return PelyxSheetDetent(Kind::medium, 0); }
    static PelyxSheetDetent large() { return PelyxSheetDetent(Kind::large, 0); }

    Kind kind() const { return kind_; }
    // The fraction or the height in points; 0 for medium and large.
    double value() const { return value_; }

    // The detent brought into range: a fraction within 0.1...1, a height of at least 44
    // points; a payload that is not finite gives `large`.
    PelyxSheetDetent normalized() const;
    // The platform detent of the normalised detent.
    ui::PresentationDetent presentationDetent() const;

    friend bool operator==(const PelyxSheetDetent& a, const PelyxSheetDetent& b) {
        return a.kind_ == b.kind_ && a.value_ == b.value_;
    }

private:
    PelyxSheetDetent(Kind kind, double value) : kind_(kind), value_(value) {}

    Kind kind_;
    double value_;
};

template <>
struct std::hash<PelyxSheetDetent> {
    std::size_t operator()(const PelyxSheetDetent& detent) const noexcept;
};
