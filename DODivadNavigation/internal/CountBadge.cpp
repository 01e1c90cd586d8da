/*
 * Lays a formatted count beside a row's content.
 */
#include "DODivadNavigation/internal/CountBadge.h"

#include "Platform/Foundation/NumberFormat.h"
#include "Platform/UI/Environment.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

namespace navigation_internal {

ui::View CountBadgeModifier::body(ui::Context& cx, ui::View content) const {
    const std::string text = fnd::NumberFormat::number().locale(cx.environment().platform().locale).format(count);
    // The zero-length spacer takes the free width and pushes the number to the trailing end.
    // fixedSize keeps the number at its full width, so a long label gives way before the digits
    // do.
    return ui::HStack(
        ui::VerticalAlignment::center, 8,
        {content, ui::Spacer(0), ui::Text(text).lineLimit(1).fixedSize().foregroundStyle(ui::ShapeStyle::secondary)});
}

}  // namespace navigation_internal
