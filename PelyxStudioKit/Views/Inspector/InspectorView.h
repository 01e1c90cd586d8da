#pragma once

// The parameter inspector as a grouped form: one control per field in the fields' order
// (each identified "inspector-" + the field id) and a "Reset parameters" button, disabled while
// every value is at its default. A component without fields shows "This component has no
// adjustable parameter." and no button. It edits the owner's values through the binding and
// keeps no copy.

#include <memory>

#include "PelyxStudioKit/Inspector/InspectorSession.h"
#include "PelyxStudioKit/Inspector/InspectorValues.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Component.h"

struct InspectorView : ui::Component<InspectorView> {
    // What it edits; with the session the binding reads (InspectorSessionBindings), each row
    // observes only its own field, so an edit evaluates again the row it changed alone.
    ui::Binding<InspectorValues> values;
    std::shared_ptr<InspectorSession> session;

    ui::View body(ui::Context& cx) const;

    // With a session, what it shows is the session's: one made again over the same session is
    // the same view. Through a binding alone it is never known to be.
    bool operator==(const InspectorView& other) const { return session && session == other.session; }
};
