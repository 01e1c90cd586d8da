#pragma once

#include <optional>
#include <string>

#include "Platform/UI/Component.h"
#include "Platform/UI/Text.h"

// The stack around a field: a label row (the label in medium callout text and, for a
// required field, a red "*"), the field, and a message row (the error with its mark, else
// the success message with its check, else the helper) with a trailing accessory such as a
// character counter. The label row is hidden from accessibility: the field speaks its label
// itself (pelyxFieldAccessibilityLabel). Messages are shown verbatim; an empty message
// still counts and shows its symbol. Without messages and accessory there is no message row.
//
//   PelyxFieldScaffold{.label = "Email", .isRequired = true, .error = message, .field = field}
struct PelyxFieldScaffold : ui::Component<PelyxFieldScaffold> {
    std::optional<ui::Text> label;
    bool isRequired = false;
    std::optional<ui::Text> helper;
    std::optional<std::string> error;
    std::optional<std::string> success;
    ui::View field;
    // A trailing view of the message row (absent: the empty view).
    std::optional<ui::View> accessory;

    ui::View body(ui::Context& cx) const;
};
