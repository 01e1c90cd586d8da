/*
 * Lays out a title with an optional animated number, side by side when the width allows and
 * stacked otherwise.
 */
#include "DODivadForms/internal/ValueHeader.h"

#include "DODivadThemes/ResolvedPelyxTheme.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/ContentTransition.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/ViewThatFits.h"

namespace forms_internal {

ui::View valueHeader(const ui::Text& title, const std::optional<HeaderValue>& value, const ResolvedPelyxTheme& theme,
                     const std::optional<ui::Animation>& count, double valueOpacity) {
    const ui::Color primaryText = theme.color(PelyxColorToken::textPrimary);
    const ui::View titleText = ui::View(title).font(theme.font(PelyxTextRole::body)).foregroundStyle(primaryText);
    // Opacity fades the number without removing it, so the value keeps its place in the layout
    // even at 0. Equal-width digits keep the text from shifting as the number counts.
    const ui::View valueText = ui::when(value.has_value(), [&] {
        return ui::numericText(value->number, value->format, count)
            .font(theme.font(PelyxTextRole::body).weight(ui::FontWeight::semibold).monospacedDigit())
            .foregroundStyle(primaryText)
            .opacity(valueOpacity);
    });
    // Candidates are tried in order, so the row must come first. Its stack spacing is 0 because
    // the spacer already provides the minimum gap between title and value.
    return ui::ViewThatFits(
        ui::AxisSet::only(ui::Axis::horizontal),
        {ui::HStack(ui::VerticalAlignment::firstTextBaseline, 0,
                    {titleText, ui::Spacer(theme.spacing().sm), valueText}),
         ui::VStack(ui::HorizontalAlignment::leading, theme.spacing().xxs, {titleText, valueText})});
}

}  // namespace forms_internal
