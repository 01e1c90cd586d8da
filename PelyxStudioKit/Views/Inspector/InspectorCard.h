#pragma once

// The parameter inspector on a studio card, for the Adjust tab when the inspector column is not
// shown: one padded row per field (identified "inspector-" + the field id) with an indented
// divider between rows, labelled text fields, and a full-width "Reset parameters" row shown only
// while some value differs from its default. A component without fields shows "This component
// has no adjustable parameter.".

#include "PelyxStudioKit/Inspector/InspectorValues.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Component.h"

struct InspectorCard : ui::Component<InspectorCard> {
    ui::Binding<InspectorValues> values;

    ui::View body(ui::Context& cx) const;
};
