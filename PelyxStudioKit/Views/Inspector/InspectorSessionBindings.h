#pragma once

// Two-way bindings to an inspector session's values: reading the whole values observes every
// field; reading them for one field observes that field alone. Writing stores the whole values,
// which tells the readers of the fields that changed.
//
//   InspectorControl{.field = field, .values = InspectorSessionBindings::field(session, field.id)}

#include <memory>
#include <string>

#include "PelyxStudioKit/Inspector/InspectorSession.h"
#include "Platform/UI/Binding.h"

namespace InspectorSessionBindings {

ui::Binding<InspectorValues> values(const std::shared_ptr<InspectorSession>& session);
ui::Binding<InspectorValues> field(const std::shared_ptr<InspectorSession>& session, const std::string& fieldID);

}  // namespace InspectorSessionBindings
