/*
 * Chooses the control for an inspector field from the kind the field holds, and passes it the
 * translated title and the values binding. Reading and writing the value is left to the
 * InspectorControls functions.
 */
#include "PelyxStudioKit/Views/Inspector/InspectorControl.h"

#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "PelyxStudioKit/Views/Inspector/internal/InspectorControls.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/View.h"

bool usesSlider(const InspectorField::Kind::Number& number) {
    // The floor also covers a step of zero, which would otherwise be a division by zero. A range
    // of 0 to 12 in steps of 1 gives exactly 12 and gets a stepper; 0 to 1 in steps of 0.05 gives
    // 20 and gets a slider.
    const double step = number.step > 0.0001 ? number.step : 0.0001;
    return (number.upper - number.lower) / step > 12;
}

ui::View InspectorControl::body(ui::Context& cx) const {
    const std::string title = StudioL10n::text(field.title);
    return std::visit(
        [&](const auto& kind) -> ui::View {
            using Kind = std::decay_t<decltype(kind)>;
            // Resolved at compile time for each kind, so a branch can use its kind's own members.
            // The final else takes whatever is not named above it: a kind added to the variant
            // needs its own branch, or it is shown as a size.
            if constexpr (std::is_same_v<Kind, InspectorField::Kind::Toggle>)
                return InspectorControls::toggle(title, field, values);
            else if constexpr (std::is_same_v<Kind, InspectorField::Kind::Choice>)
                return InspectorControls::choice(title, field, kind, values);
            else if constexpr (std::is_same_v<Kind, InspectorField::Kind::Number>)
                return InspectorControls::number(title, field, kind, values, cx.environment());
            else if constexpr (std::is_same_v<Kind, InspectorField::Kind::Text>)
                return InspectorControls::text(title, field, values, labelsTextFields);
            else if constexpr (std::is_same_v<Kind, InspectorField::Kind::Color>)
                return InspectorControls::color(title, field, values, cx.environment());
            else
                return InspectorControls::size(title, field, values);
        },
        field.kind.value());
}
