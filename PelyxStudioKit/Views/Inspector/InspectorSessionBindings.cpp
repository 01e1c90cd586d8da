/*
 * Wraps an inspector session in bindings whose closures hold the session by shared pointer, so a
 * binding that reads from it keeps it alive.
 */
#include "PelyxStudioKit/Views/Inspector/InspectorSessionBindings.h"

ui::Binding<InspectorValues> InspectorSessionBindings::values(const std::shared_ptr<InspectorSession>& session) {
    return ui::Binding<InspectorValues>([session] { return session->values(); },
                                        [session](const InspectorValues& values) { session->setValues(values); });
}

// Reads and writes take different paths: the getter asks the session for one field, while the
// setter hands the complete values to `writes`. The id is copied into the getter, which outlives
// the reference passed in.
ui::Binding<InspectorValues> InspectorSessionBindings::field(const std::shared_ptr<InspectorSession>& session,
                                                             const std::string& fieldID,
                                                             const ui::Binding<InspectorValues>& writes) {
    return ui::Binding<InspectorValues>([session, fieldID] { return session->valuesObservingField(fieldID); },
                                        [writes](const InspectorValues& values) { writes.set(values); });
}
