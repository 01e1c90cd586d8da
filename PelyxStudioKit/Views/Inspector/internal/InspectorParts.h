#pragma once

// Pieces shared by the two inspector forms.

#include <memory>
#include <string>

#include "PelyxStudioKit/Inspector/InspectorSession.h"
#include "PelyxStudioKit/Inspector/InspectorValues.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/View.h"

namespace InspectorParts {

// What an inspector form reads: the values and whether they are at their defaults, and the
// binding each row edits. Through a binding, the form observes every value and hands its rows
// that binding; from a session, it observes only whether all are at their defaults, and each
// row observes its own field.
struct Source {
    InspectorValues current;
    bool isAtDefaults = true;
    ui::Binding<InspectorValues> values;
    std::shared_ptr<InspectorSession> session;

    ui::Binding<InspectorValues> row(const InspectorField& field) const;
};
Source source(const ui::Binding<InspectorValues>& values, const std::shared_ptr<InspectorSession>& session);

// "This component has no adjustable parameter." in the secondary style.
ui::View noParameters();
// "Reset parameters" with its symbol; restores every default through the binding.
ui::View resetButton(const ui::Binding<InspectorValues>& values);
// The same as a row: a plain, accent-coloured button taking the whole width and at least 44
// points of height.
ui::View resetRow(const ui::Binding<InspectorValues>& values);
// The identifier of a field's row.
std::string rowIdentifier(const InspectorField& field);

}  // namespace InspectorParts
