/*
 * Supplies what the inspector forms have in common: where their values come from, the reset
 * control in two looks, and row identifiers. Whether a session is given decides both how the
 * values are read and which binding a row gets. Both reset controls run the same action, so they
 * restore the same thing.
 */
#include "PelyxStudioKit/Views/Inspector/internal/InspectorParts.h"

#include <functional>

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
        // Asked before the move below, since a moved-from object may no longer hold the values in
        // question.
        const bool isAtDefaults = current.isAtDefaults();
        return {std::move(current), isAtDefaults, values, nullptr};
    }
    return {session->unobservedValues(), session->isAtDefaults(), values, session};
}

ui::Binding<InspectorValues> InspectorParts::Source::row(const InspectorField& field) const {
    return session ? InspectorSessionBindings::field(session, field.id, values) : values;
}

ui::View InspectorParts::noParameters() {
    return ui::Text(StudioL10n::text("This component has no adjustable parameter."))
        .foregroundStyle(ui::ShapeStyle::secondary);
}

namespace {

ui::View resetLabel() { return ui::Label(StudioL10n::text("Reset parameters"), "arrow.counterclockwise"); }

std::function<void()> resetAction(const ui::Binding<InspectorValues>& values) {
    // The binding is read when the button is pressed, so the reset starts from the values of that
    // moment and not from those of the time the button was built.
    return [values] {
        InspectorValues reset = values.get();
        reset.reset();
        values.set(reset);
    };
}

}  // namespace

ui::View InspectorParts::resetButton(const ui::Binding<InspectorValues>& values) {
    return ui::Button(resetLabel(), resetAction(values));
}

ui::View InspectorParts::resetRow(const ui::Binding<InspectorValues>& values) {
    // The frame comes before the content shape, so the shape covers the stretched row and a press
    // on its blank part counts too.
    const ui::View label = resetLabel()
                               .foregroundStyle(ui::ShapeStyle::tint)
                               .frame({.maxWidth = ui::infinity, .minHeight = 44})
                               .contentShape(ui::Rectangle());
    return ui::View(ui::Button(label, resetAction(values))).buttonStyle(ui::PlainButtonStyle{});
}

std::string InspectorParts::rowIdentifier(const InspectorField& field) { return "inspector-" + field.id; }
