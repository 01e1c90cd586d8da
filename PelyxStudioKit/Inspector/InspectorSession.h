#pragma once

// The values an open component's inspector edits, with the preset they came from, as an
// observable: each field's value is observed on its own, so a view that shows one field (an
// inspector row) is evaluated again for an edit of that field alone, while a view that reads
// every value (the preview, the code) is evaluated again for any edit. Whether every value is
// at its default is observed apart too, as it changes far less often than the values.
//
//   auto session = std::make_shared<InspectorSession>(descriptor.defaultValues());
//   session->valuesObservingField("title");   // a row's read
//   session->setValues(edited);                // tells the readers of the fields that changed
//
// The field list is the one the session starts with and never changes. Main actor only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PelyxStudioKit/Inspector/InspectorValues.h"
#include "Platform/Foundation/Observable.h"
#include "Platform/Foundation/Observed.h"

class InspectorSession : public fnd::Observable {
public:
    explicit InspectorSession(InspectorValues values, std::optional<std::string> variantID = std::nullopt);

    // Not observed: the same for the session's whole life.
    const std::vector<InspectorField>& fields() const { return values_.fields(); }
    // Every value, observing each field.
    const InspectorValues& values() const;
    // Every value, observing only the field `fieldID` (what the view reads of them).
    const InspectorValues& valuesObservingField(const std::string& fieldID) const;
    // Every value, observing none: for what does not show them (the field list, an action).
    const InspectorValues& unobservedValues() const { return values_; }
    bool isAtDefaults() const { return isAtDefaults_.get(); }
    // Stores `values` (over the same fields); tells the readers of each field whose value changed.
    void setValues(InspectorValues values);

    // The preset the values were last set from; none: "Default" or edited since.
    const std::optional<std::string>& variantID() const { return variantID_.get(); }
    void setVariantID(std::optional<std::string> variantID) { variantID_.set(std::move(variantID)); }

private:
    InspectorValues values_;
    // One per field, in the fields' order.
    std::vector<std::unique_ptr<fnd::Observed<std::optional<InspectorValue>>>> fieldValues_;
    fnd::Observed<bool> isAtDefaults_;
    fnd::Observed<std::optional<std::string>> variantID_;
};
