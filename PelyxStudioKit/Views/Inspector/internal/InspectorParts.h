#pragma once

// Pieces shared by the two inspector forms.

#include "PelyxStudioKit/Inspector/InspectorValues.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/View.h"

namespace InspectorParts {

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
