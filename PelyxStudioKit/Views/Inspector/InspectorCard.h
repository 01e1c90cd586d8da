#pragma once

// The parameter inspector on a studio card, for the Adjust tab when the inspector column is not
// shown: one padded row per field (identified "inspector-" + the field id) with an indented
// divider between rows, labelled text fields, and a full-width "Reset parameters" row shown only
// while some value differs from its default. A component without fields shows "This component
// has no adjustable parameter.".

#include <memory>

#include "PelyxStudioKit/Inspector/InspectorSession.h"
#include "PelyxStudioKit/Inspector/InspectorValues.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Component.h"

struct InspectorCard : ui::Component<InspectorCard> {
    // What it edits; with the session the binding reads (InspectorSessionBindings), each row
    // observes only its own field, so an edit evaluates again the row it changed alone.
    ui::Binding<InspectorValues> values;
    std::shared_ptr<InspectorSession> session;

    ui::View body(ui::Context& cx) const;

    // With a session, what it shows is the session's: one made again over the same session is
    // the same view. Through a binding alone it is never known to be.
    bool operator==(const InspectorCard& other) const { return session && session == other.session; }
};
