/*
 * Presents the inspector's fields as a grouped form. As on the card, InspectorParts::source()
 * supplies the current values, the binding for each row and the reset state; rows and reset button
 * go into separate sections.
 */
#include "PelyxStudioKit/Views/Inspector/InspectorView.h"

#include "PelyxStudioKit/Views/Inspector/InspectorControl.h"
#include "PelyxStudioKit/Views/Inspector/internal/InspectorParts.h"
#include "Platform/UI/AnyHashable.h"
#include "Platform/UI/Containers/Form.h"
#include "Platform/UI/Containers/Section.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/View.h"

ui::View InspectorView::body(ui::Context&) const {
    const InspectorParts::Source source = InspectorParts::source(values, session);
    const auto& fields = source.current.fields();
    // Returns early, so a component without fields gets neither an empty section nor a reset
    // button.
    if (fields.empty()) return ui::Form(InspectorParts::noParameters()).formStyle(ui::FormStyle::grouped);
    // The parameters share one group; the reset stands apart below them.
    std::vector<ui::View> rows;
    // The field's id is the row's identity, which ties a row to its parameter rather than to its
    // position in the list.
    for (const InspectorField& field : fields)
        rows.push_back(InspectorControl{
            .field = field, .values = source.row(field), .labelsTextFields = false, .session = source.session}
                           .accessibilityIdentifier(InspectorParts::rowIdentifier(field))
                           .id(ui::AnyHashable(field.id)));
    // The button stays in place and is merely disabled at the defaults, so the form keeps its
    // layout when the first value changes.
    return ui::Form(ui::Group({ui::Section(ui::Group(std::move(rows))),
                               ui::Section(InspectorParts::resetButton(source.values).disabled(source.isAtDefaults))}))
        .formStyle(ui::FormStyle::grouped);
}
