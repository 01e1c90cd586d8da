/*
 * Lays the inspector's fields out as rows on a card. InspectorParts::source() turns the binding
 * and the optional session into one source, from which the body takes the current values, a
 * binding per row and the reset state.
 */
#include "PelyxStudioKit/Views/Inspector/InspectorCard.h"

#include "PelyxStudioKit/Views/Inspector/InspectorControl.h"
#include "PelyxStudioKit/Views/Inspector/internal/InspectorParts.h"
#include "PelyxStudioKit/Views/Styling/StudioCard.h"
#include "Platform/UI/Alignment.h"
#include "Platform/UI/AnyHashable.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/View.h"

ui::View InspectorCard::body(ui::Context&) const {
    const InspectorParts::Source source = InspectorParts::source(values, session);
    const auto& fields = source.current.fields();
    std::vector<ui::View> rows;
    if (fields.empty())
        rows.push_back(InspectorParts::noParameters()
                           .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading})
                           .padding(16));
    // The stack has no spacing, so the distances come from the rows: a minimum height of 30 plus 9
    // above and below makes a row at least 48 high.
    for (const InspectorField& field : fields) {
        rows.push_back(InspectorControl{
            .field = field, .values = source.row(field), .labelsTextFields = true, .session = source.session}
                           .frame({.minHeight = 30})
                           .padding(ui::EdgeSet::horizontal, 16)
                           .padding(ui::EdgeSet::vertical, 9)
                           .accessibilityIdentifier(InspectorParts::rowIdentifier(field))
                           .id(ui::AnyHashable(field.id)));
        // The last row is recognised by its id, which relies on ids being unique; a field sharing
        // the last one's id would lose its divider.
        if (field.id != fields.back().id) rows.push_back(ui::Divider().padding(ui::EdgeSet::leading, 16));
    }
    // Added and removed as a whole, with a divider across the full width that sets it apart from
    // the indented ones above.
    if (!fields.empty() && !source.isAtDefaults) {
        rows.push_back(ui::Divider());
        rows.push_back(InspectorParts::resetRow(source.values));
    }
    return ui::VStack(ui::HorizontalAlignment::leading, 0, std::move(rows)).modifier(studioCard(20));
}
