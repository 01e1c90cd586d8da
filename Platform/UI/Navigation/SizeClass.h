#pragma once

// The horizontal size class of a window from its width, for hosts that resize windows:
// desktop windows are regular; one narrower than 600 points is compact (navigation then
// collapses columns and presents inspectors and popovers as sheets).
//
//   window.updateEnvironment([&](ui::EnvironmentValues& e) { e.set<ui::HorizontalSizeClassKey>(ui::horizontalSizeClass(width)); });

#include "Platform/UI/ViewTypes.h"

namespace ui {

inline constexpr double compactWidthLimit = 600;

inline UserInterfaceSizeClass horizontalSizeClass(double windowWidth) {
    return windowWidth < compactWidthLimit ? UserInterfaceSizeClass::compact : UserInterfaceSizeClass::regular;
}

}  // namespace ui
