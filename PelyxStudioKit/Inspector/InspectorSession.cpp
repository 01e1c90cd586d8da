/*
 * Keeps the edited values together with one observed copy per field, matched by index. Readers
 * call get() on the copies they depend on but receive the whole of values_; setValues() replaces
 * values_ and then refreshes each copy and the defaults flag. The variant id is left alone there,
 * so a caller changes it separately.
 */
#include "PelyxStudioKit/Inspector/InspectorSession.h"

#include <utility>

namespace {

std::optional<InspectorValue> storedValue(const InspectorValues& values, const std::string& fieldID) {
    const InspectorValue* stored = values.stored(fieldID);
    return stored ? std::optional<InspectorValue>(*stored) : std::nullopt;
}

}  // namespace

// values_ is declared first and so is initialized first; isAtDefaults_ must ask it, not the
// moved-from parameter.
InspectorSession::InspectorSession(InspectorValues values, std::optional<std::string> variantID)
    : values_(std::move(values)),
      isAtDefaults_(*this, values_.isAtDefaults()),
      variantID_(*this, std::move(variantID)) {
    for (const InspectorField& field : values_.fields())
        fieldValues_.push_back(
            std::make_unique<fnd::Observed<std::optional<InspectorValue>>>(*this, storedValue(values_, field.id)));
}

const InspectorValues& InspectorSession::values() const {
    for (const auto& value : fieldValues_) value->get();
    return values_;
}

const InspectorValues& InspectorSession::valuesObservingField(const std::string& fieldID) const {
    const auto& fields = values_.fields();
    // An unknown id observes nothing, yet the values are still returned.
    for (std::size_t index = 0; index < fields.size(); ++index)
        if (fields[index].id == fieldID) fieldValues_[index]->get();
    return values_;
}

void InspectorSession::setValues(InspectorValues values) {
    values_ = std::move(values);
    const auto& fields = values_.fields();
    for (std::size_t index = 0; index < fields.size() && index < fieldValues_.size(); ++index)
        fieldValues_[index]->set(storedValue(values_, fields[index].id));
    isAtDefaults_.set(values_.isAtDefaults());
}
