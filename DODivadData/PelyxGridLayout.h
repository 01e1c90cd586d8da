#pragma once

#include <optional>
#include <vector>

#include "Platform/UI/LazyGrid.h"

// The tracks of a data grid: as many as fit between a minimum and an optional maximum
// (`adaptive`), or a fixed count of equally flexible ones.
class PelyxGridLayout {
public:
    static PelyxGridLayout adaptive(double minimum, std::optional<double> maximum = std::nullopt);
    static PelyxGridLayout fixed(int count);

    bool isFixed() const { return isFixed_; }

    // fixed(n): max(1, n) flexible items of at least 10 points; adaptive: one adaptive item
    // of at least max(minimum, 1) and at most the maximum raised to that (unbounded without).
    std::vector<ui::GridItem> gridItems(double spacing) const;
    // How many tracks fit across `width`: max(1, n) when fixed; for adaptive, 1 when the
    // width is not finite or not above the minimum, else floor((width + s) / (s + minimum)).
    int columnCount(double width, double spacing) const;

    friend bool operator==(const PelyxGridLayout&, const PelyxGridLayout&) = default;

private:
    bool isFixed_ = false;
    int count_ = 1;
    double minimum_ = 140;
    std::optional<double> maximum_;
};
