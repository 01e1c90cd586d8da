#include "PelyxStudioKit/Views/Inspector/InspectorView.h"

#include "PelyxStudioKit/Views/Inspector/InspectorControl.h"
#include "PelyxStudioKit/Views/Inspector/internal/InspectorParts.h"
#include "Platform/UI/UI.h"

ui::View InspectorView::body(ui::Context&) const
{
    const InspectorValues current = values.get();
    const auto& fields = current.fields();
    std::vector<ui::View> rows;
    if (fields.empty())
        rows.push_back(InspectorParts::noParameters());
    for (const InspectorField& field : fields)
        rows.push_back(InspectorControl{.field = field, .values = values, .labelsTextFields = false}
                           .accessibilityIdentifier(InspectorParts::rowIdentifier(field))
                           .id(ui::AnyHashable(field.id)));
    if (!fields.empty())
        rows.push_back(InspectorParts::resetButton(values).disabled(current.isAtDefaults()));
    return ui::ScrollView(ui::VStack(ui::HorizontalAlignment::leading, 14, std::move(rows))
                              .padding(16)
                              .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::topLeading}));
}
