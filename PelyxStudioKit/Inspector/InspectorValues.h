#pragma once

// The current values of a component's parameters, always valid: exactly one value per field,
// each of its field's kind. Every write is coerced to the field's kind, range, step and length;
// writes to identifiers that name no field are ignored. A plain value whose copies share the
// field list and, until one of them is written, the stored values: a copy costs two reference
// counts, so the inspector's controls and the preview can each hold the values of an
// evaluation. The inspector edits one per open component on the main thread and descriptors
// read them in their preview and snippet functions through their typed keys (FieldKeys.h).

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PelyxStudioKit/Inspector/InspectorField.h"

using InspectorValueMap = std::map<std::string, InspectorValue>;

class InspectorValues {
public:
    // For each field in order: the given value for its id, else its default, coerced. Entries
    // naming no field are dropped.
    explicit InspectorValues(std::vector<InspectorField> fields, const InspectorValueMap& values = {});
    // The same over a field list shared with its owner (a descriptor), which is not copied.
    static InspectorValues sharing(std::shared_ptr<const std::vector<InspectorField>> fields,
                                   const InspectorValueMap& values = {});

    const std::vector<InspectorField>& fields() const { return *fieldList; }
    const InspectorValueMap& storage() const { return *values; }

    // The stored value, or none when no field has that id.
    std::optional<InspectorValue> operator[](const std::string& fieldID) const;
    // The stored value in place, or null when no field has that id.
    const InspectorValue* stored(const std::string& fieldID) const;
    // The value of a typed field key as the key's C++ type (see FieldKeys.h).
    template <class Key>
    requires requires(const Key& key, const InspectorValue* value) { key.read(value); }
    auto operator[](const Key& key) const { return key.read(stored(key.id())); }
    // Stores the value coerced to the first field with that id; nothing happens for an unknown
    // id or an absent value.
    void set(const std::string& fieldID, const std::optional<InspectorValue>& value);

    // A copy with every entry written through set().
    InspectorValues applying(const InspectorValueMap& changes) const;
    // Every field back to its kind's default, stored as declared (not coerced).
    void reset();
    bool isAtDefaults() const;

    // The value coerced to the field: a value of another case, or a non-finite number, becomes
    // the kind's default; numbers are clamped and snapped to the step grid (halves away from
    // zero, then six decimals); texts lose control characters other than line feed and are cut
    // to maxLength user-perceived characters, and to the whole characters that fit in the
    // field's bytes (Kind::Text::maximumBytes); choices must name an option.
    static InspectorValue sanitized(const InspectorValue& value, const InspectorField& field);

    // Equal fields (shared or not) and equal values.
    friend bool operator==(const InspectorValues& left, const InspectorValues& right);

private:
    struct Shared {};
    InspectorValues(Shared, std::shared_ptr<const std::vector<InspectorField>> fields, const InspectorValueMap& values);

    const InspectorField* field(const std::string& fieldID) const;

    std::shared_ptr<const std::vector<InspectorField>> fieldList;
    // Never null; replaced, never changed in place, so copies may share it.
    std::shared_ptr<const InspectorValueMap> values;
};
