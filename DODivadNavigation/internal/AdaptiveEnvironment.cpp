/*
 * Answers two layout questions, compact width and accessibility text size, from the platform
 * values of an environment.
 */
#include "DODivadNavigation/internal/AdaptiveEnvironment.h"

#include "Platform/UI/Environment.h"
#include "Platform/UI/Font.h"

namespace navigation_internal {

bool isCompactWidth(const ui::EnvironmentValues& environment) {
    return environment.platform().horizontalSizeClass == ui::UserInterfaceSizeClass::compact;
}

bool isAccessibilityTextSize(const ui::EnvironmentValues& environment) {
    // Relies on the sizes being ordered, so accessibility1 and the larger ones pass.
    return environment.platform().dynamicTypeSize >= ui::DynamicTypeSize::accessibility1;
}

}  // namespace navigation_internal
