/*
 * Stacks up to four rows for one bound number: the title with its value, the platform slider, tick
 * marks and the labels of the bounds. The platform slider is handed the binding itself, while the
 * other rows only show what was read from it. A single format function writes the value and the
 * bounds wherever they appear, and colours and spacing come from the resolved theme. Only the
 * slider row is exposed to assistive technologies, with the title and formatted value as its label
 * and value.
 */
#include "DODivadForms/PelyxSlider.h"

#include <cmath>

#include "DODivadCore/PelyxAccessibility.h"
#include "DODivadForms/PelyxSliderMath.h"
#include "DODivadForms/internal/ValueHeader.h"
#include "DODivadThemes/PelyxContentTransition.h"
#include "DODivadThemes/PelyxThemed.h"
#include "Platform/Foundation/NumberFormat.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Controls/Slider.h"
#include "Platform/UI/EnvironmentKeys.h"
#include "Platform/UI/GraphicsContext.h"
#include "Platform/UI/Path.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"

namespace {

// The ticks under the track, lit up to the current value. The platform slider runs from the
// leading edge, so in right-to-left layouts the row runs from the right with it (a canvas is
// never mirrored for us), or the lit ticks would sit under the unfilled part of the track.
ui::View tickRow(std::vector<double> ticks, double fraction, bool runsFromRight, ui::Color lit, ui::Color unlit) {
    return ui::Canvas(
        [ticks = std::move(ticks), fraction, runsFromRight, lit, unlit](ui::GraphicsContext& g, ui::Size size) {
            for (const double tick : ticks) {
                const double position = runsFromRight ? 1 - tick : tick;
                // The row is inset by 10 at both ends and each 1-wide mark is centred on a whole
                // coordinate: width 220 and tick 0.25 give 60, so the mark covers 59.5 to 60.5;
                // running from the right its centre is 160. Below a width of 20 the max keeps the
                // positions from running backwards.
                const double x = std::round(10 + position * std::max(0.0, size.width - 20)) - 0.5;
                ui::Path mark;
                mark.addRoundedRect(ui::Rect{x, 0, 1, size.height}, 0.5, ui::RoundedCornerStyle::continuous);
                // The margin absorbs rounding: on 0 to 1 with step 0.1, value 0.7 gives 0.7 while
                // its tick is 7 * 0.1 = 0.7000000000000001, and it must still light.
                g.fill(mark, fraction + 1e-9 >= tick ? lit : unlit);
            }
        });
}

}  // namespace

PelyxSlider::PelyxSlider(ui::Text title, ui::Binding<double> value, ui::ClosedRange bounds, Options options)
    : title_(std::move(title)), value_(std::move(value)), bounds_(bounds), options_(std::move(options)) {
    // body calls the format without a check, and an empty std::function would throw.
    if (!options_.format) options_.format = defaultFormat;
}

std::string PelyxSlider::defaultFormat(double value) {
    return fnd::NumberFormat::number().fractionLength(0, 2).format(value);
}

ui::View PelyxSlider::body(ui::Context& cx) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    const double dimming = cx.environment().get<ui::IsEnabledKey>() ? 1 : 0.55;
    const double value = value_.get();
    const std::string formatted = options_.format(value);
    // A step of 0 or less, or NaN, becomes no step here, so the slider and the ticks agree on it.
    const std::optional<double> step = options_.step && *options_.step > 0 ? options_.step : std::nullopt;
    const std::string spokenTitle = title_.plainText();

    std::vector<ui::View> rows;
    const auto count = PelyxContentTransition::animation(theme, PelyxAccessibility::resolve(cx).reduceMotion);
    const auto shownValue =
        options_.showsValue ? std::optional(forms_internal::HeaderValue{value, options_.format}) : std::nullopt;
    // Hidden because the slider below speaks the same title and value, which would otherwise be
    // heard twice.
    rows.push_back(forms_internal::valueHeader(title_, shownValue, theme, count, dimming).accessibilityHidden(true));
    rows.push_back(ui::Slider(value_, bounds_, step, options_.onEditingChanged)
                       .tint(theme.color(PelyxColorToken::primary))
                       .accessibilityLabel(spokenTitle)
                       .accessibilityValue(formatted));
    if (options_.showsTicks) {
        const bool isRightToLeft = cx.environment().get<ui::LayoutDirectionKey>() == ui::LayoutDirection::rightToLeft;
        rows.push_back(tickRow(PelyxSliderMath::tickFractions(step, bounds_), PelyxSliderMath::fraction(value, bounds_),
                               isRightToLeft, theme.color(PelyxColorToken::primary),
                               theme.color(PelyxColorToken::textSecondary).opacity(0.45))
                           .frame(std::nullopt, 5)
                           .opacity(dimming)
                           .accessibilityHidden(true));
    }
    if (options_.showsBoundLabels) {
        const auto bound = [&](double number) {
            return ui::Text(options_.format(number))
                .font(theme.font(PelyxTextRole::caption).monospacedDigit())
                .foregroundStyle(theme.color(PelyxColorToken::textSecondary));
        };
        rows.push_back(ui::HStack(ui::VerticalAlignment::center, 0,
                                  {bound(bounds_.lower), ui::Spacer(theme.spacing().sm), bound(bounds_.upper)})
                           .accessibilityHidden(true));
    }
    return ui::VStack(ui::HorizontalAlignment::leading, theme.spacing().xxs, std::move(rows));
}
