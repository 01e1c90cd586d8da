// The inspector's text and colour controls.

#include "PelyxStudioKit/Views/Inspector/ColorWell.h"
#include "PelyxStudioKit/Views/Inspector/internal/InspectorControls.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Controls/LabeledContent.h"
#include "Platform/UI/Controls/TextField.h"
#include "Platform/UI/Environment.h"
#include "Platform/UI/ResolvedColor.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/View.h"
#include "Platform/UI/ViewTypes.h"

ui::View InspectorControls::text(const std::string& title, const InspectorField& field,
                                 const ui::Binding<InspectorValues>& values, bool isLabelled) {
    // A missing value and one of another kind both show as an empty field. Showing it stores
    // nothing: only the write side calls the setter, so the stored value stays until the text is
    // edited.
    auto typed = InspectorControls::field<std::string>(
        values, field.id, [](const auto& value) { return value ? value->textValue().value_or("") : ""; },
        [](const std::string& text) { return InspectorValue::text(text); });
    ui::View textField = ui::TextField(title, typed).autocorrectionDisabled();
    if (!isLabelled) return textField;
    // The field already carries the title, so the visible label is hidden from accessibility to
    // keep the same words from being read twice.
    return ui::LabeledContent(ui::Text(title).accessibilityHidden(true),
                              textField.multilineTextAlignment(ui::TextAlignment::trailing));
}

// The environment is copied into the write closure, because that closure can run after this
// function has returned, when the reference parameter may no longer be valid.
ui::View InspectorControls::color(const std::string& title, const InspectorField& field,
                                  const ui::Binding<InspectorValues>& values,
                                  const ui::EnvironmentValues& environment) {
    auto picked = InspectorControls::field<ui::Color>(
        values, field.id,
        [](const auto& value) {
            // Two cases lead to black: no stored value, and a stored value that is not a colour.
            const PelyxRGBA rgba = value ? value->colorValue().value_or(PelyxRGBA::black) : PelyxRGBA::black;
            return ui::Color(rgba.red(), rgba.green(), rgba.blue(), rgba.alpha());
        },
        [environment](const ui::Color& color) {
            // The picked colour is resolved where the control is; PelyxRGBA clamps each component.
            const ui::ResolvedColor resolved = color.resolve(environment);
            return InspectorValue::color(PelyxRGBA(resolved.red, resolved.green, resolved.blue, resolved.opacity));
        });
    return ColorWell{.title = title, .color = picked};
}
