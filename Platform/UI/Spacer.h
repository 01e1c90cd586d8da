#pragma once

// Spacer: flexible empty space along the axis of the stack it is in (both axes elsewhere),
// at least `minLength` points (default 8). Divider: a hairline across the stack's axis (a
// horizontal line outside an HStack), drawn in the separator colour.

#include <optional>

#include "Platform/UI/View.h"

namespace ui {

inline constexpr double defaultSpacerMinLength = 8;

class Spacer : public View {
public:
    explicit Spacer(std::optional<double> minLength = std::nullopt);
};

class Divider : public View {
public:
    Divider();
};

}  // namespace ui
