#pragma once

// The control of one adjustable parameter: a switch, a pop-up of options, a slider (more than 12
// steps) or a stepper with the value beside it, a text field, a colour well or a pop-up of
// control sizes. It shows what the values hold for its field and writes every edit back
// through InspectorValues, which coerces it to the field's kind, so the owner sees one change
// per edit. A value of the wrong case shows as the kind's fallback (off, no option, 0, empty
// text, black, regular). Titles and option titles are text keys.

#include <memory>

#include "PelyxStudioKit/Inspector/InspectorSession.h"
#include "PelyxStudioKit/Inspector/InspectorValues.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Component.h"

struct InspectorControl : ui::Component<InspectorControl> {
    InspectorField field;
    ui::Binding<InspectorValues> values;
    // In the card form the text field gets a visible label on its leading side.
    bool labelsTextFields = false;
    // The session `values` reads the field from, if any (see InspectorSessionBindings::field).
    std::shared_ptr<InspectorSession> session;

    ui::View body(ui::Context& cx) const;

    // Over a session, the row reads its field itself: the same field of the same session is the
    // same row, whatever else changed.
    bool operator==(const InspectorControl& other) const {
        return session && session == other.session && field == other.field &&
               labelsTextFields == other.labelsTextFields;
    }
};

// Whether a number field is edited with a slider (more than 12 steps between its bounds) rather
// than a stepper; steps below 0.0001 count as 0.0001.
bool usesSlider(const InspectorField::Kind::Number& number);
