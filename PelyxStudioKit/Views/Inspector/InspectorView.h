#pragma once

// The parameter inspector as a grouped form: one control per field in the fields' order
// (each identified "inspector-" + the field id) and a "Reset parameters" button, disabled while
// every value is at its default. A component without fields shows "This component has no
// adjustable parameter." and no button. It edits the owner's values through the binding and
// keeps no copy.

#include "PelyxStudioKit/Inspector/InspectorValues.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Component.h"

struct InspectorView : ui::Component<InspectorView> {
    ui::Binding<InspectorValues> values;

    ui::View body(ui::Context& cx) const;
};
