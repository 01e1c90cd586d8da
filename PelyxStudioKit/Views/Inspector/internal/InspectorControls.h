#pragma once

// The controls of the inspector, one per kind of parameter, each bound to one field of the
// values: reads fall back when the stored value is of another case, writes go through the
// coercing setter and write the whole values back.

#include <functional>
#include <string>

#include "PelyxStudioKit/Inspector/InspectorValues.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Environment.h"
#include "Platform/UI/View.h"

namespace InspectorControls {

// A binding to one field seen as T: `read` turns the stored value (if any) into T with its
// fallback, `write` makes the value to store.
template <class T>
ui::Binding<T> field(const ui::Binding<InspectorValues>& values, const std::string& fieldID,
                     std::function<T(const std::optional<InspectorValue>&)> read,
                     std::function<InspectorValue(const T&)> write) {
    return ui::Binding<T>([values, fieldID, read] { return read(values.get()[fieldID]); },
                          [values, fieldID, write](const T& value) {
                              InspectorValues edited = values.get();
                              edited.set(fieldID, write(value));
                              values.set(edited);
                          });
}

ui::View toggle(const std::string& title, const InspectorField& field, const ui::Binding<InspectorValues>& values);
ui::View choice(const std::string& title, const InspectorField& field, const InspectorField::Kind::Choice& kind,
                const ui::Binding<InspectorValues>& values);
ui::View number(const std::string& title, const InspectorField& field, const InspectorField::Kind::Number& kind,
                const ui::Binding<InspectorValues>& values, const ui::EnvironmentValues& environment);
ui::View text(const std::string& title, const InspectorField& field, const ui::Binding<InspectorValues>& values,
              bool isLabelled);
ui::View color(const std::string& title, const InspectorField& field, const ui::Binding<InspectorValues>& values,
               const ui::EnvironmentValues& environment);
ui::View size(const std::string& title, const InspectorField& field, const ui::Binding<InspectorValues>& values);

}  // namespace InspectorControls
