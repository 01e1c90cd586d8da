#pragma once

// Two-way bindings to an inspector session's values: reading the whole values observes every
// field; reading them for one field observes that field alone. Writing the whole values stores
// them, which tells the readers of the fields that changed; a field's binding writes through
// the form's binding, which stores into the session or into what the session is kept in step
// with.
//
//   InspectorControl{.field = field, .values = InspectorSessionBindings::field(session, field.id, values)}

#include <memory>
#include <string>

#include "PelyxStudioKit/Inspector/InspectorSession.h"
#include "Platform/UI/Binding.h"

namespace InspectorSessionBindings {

ui::Binding<InspectorValues> values(const std::shared_ptr<InspectorSession>& session);
ui::Binding<InspectorValues> field(const std::shared_ptr<InspectorSession>& session, const std::string& fieldID,
                                   const ui::Binding<InspectorValues>& writes);

}  // namespace InspectorSessionBindings
