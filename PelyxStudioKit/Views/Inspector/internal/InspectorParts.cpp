#include "PelyxStudioKit/Views/Inspector/internal/InspectorParts.h"

#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "PelyxStudioKit/Views/Inspector/InspectorSessionBindings.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/View.h"

InspectorParts::Source InspectorParts::source(const ui::Binding<InspectorValues>& values,
                                              const std::shared_ptr<InspectorSession>& session) {
    if (!session) {
        InspectorValues current = values.get();
        const bool isAtDefaults = current.isAtDefaults();
        return {std::move(current), isAtDefaults, values, nullptr};
    }
    return {session->unobservedValues(), session->isAtDefaults(), values, session};
}

ui::Binding<InspectorValues> InspectorParts::Source::row(const InspectorField& field) const {
    return session ? InspectorSessionBindings::field(session, field.id) : values;
}

ui::View InspectorParts::noParameters() {
    return ui::Text(StudioL10n::text("This component has no adjustable parameter."))
        .foregroundStyle(ui::ShapeStyle::secondary);
}

ui::View InspectorParts::resetButton(const ui::Binding<InspectorValues>& values, bool isRow) {
    ui::View label = ui::Label(StudioL10n::text("Reset parameters"), "arrow.counterclockwise");
    if (isRow)
        label = label.foregroundStyle(ui::ShapeStyle::tint)
                    .frame({.maxWidth = ui::infinity, .minHeight = 44})
                    .contentShape(ui::Rectangle());
    ui::View button = ui::Button(label, [values] {
        InspectorValues reset = values.get();
        reset.reset();
        values.set(reset);
    });
    return isRow ? button.buttonStyle(ui::PlainButtonStyle{}) : button;
}

std::string InspectorParts::rowIdentifier(const InspectorField& field) { return "inspector-" + field.id; }
