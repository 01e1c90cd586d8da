#pragma once

namespace ui {
class EnvironmentValues;
}  // namespace ui

namespace navigation_internal {

// The horizontal size class is compact; an absent size class is not.
bool isCompactWidth(const ui::EnvironmentValues& environment);

// The text size is one of the accessibility sizes.
bool isAccessibilityTextSize(const ui::EnvironmentValues& environment);

}  // namespace navigation_internal
