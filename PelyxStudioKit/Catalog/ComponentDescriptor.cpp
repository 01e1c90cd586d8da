/*
 * Joins a component's kit record with the options it was declared with and freezes the result in
 * one constant block that copies share. Only the isolation rule lives outside that block, so a
 * copy can carry another rule without rebuilding the rest. Maps of field values are first turned
 * into InspectorValues over the descriptor's own field list, and only then reach the snippet
 * function or the rule.
 */
#include "PelyxStudioKit/Catalog/ComponentDescriptor.h"

#include <algorithm>
#include <cstdlib>

#include "DODivadCore/PelyxComponentCatalog.h"
#include "PelyxStudioKit/Catalog/CatalogFilter.h"

namespace {

// A descriptor naming a component the kit does not have is a defect of the program, not a
// run-time condition: stop at once.
PelyxComponentInfo requiredInfo(const std::string& id) {
    auto info = PelyxComponentCatalog::info(id);
    if (!info) std::abort();
    return *info;
}

// A preset naming a field the descriptor lacks would silently do nothing: stop instead.
void requireDeclaredFields(const std::vector<ComponentVariant>& variants, const std::vector<InspectorField>& fields) {
    for (const ComponentVariant& variant : variants) {
        for (const auto& entry : variant.values) {
            const std::string& fieldID = entry.first;
            if (std::none_of(fields.begin(), fields.end(),
                             [&](const InspectorField& field) { return field.id == fieldID; }))
                std::abort();
        }
    }
}

}  // namespace

ComponentDescriptor::ComponentDescriptor(Options options) : rule(std::move(options.isolatesNavigationWhen)) {
    PelyxComponentInfo info = requiredInfo(options.id);
    // Must come before the block below is built, which moves the fields and variants out of the
    // options.
    requireDeclaredFields(options.variants, options.fields);
    const bool defaultStage = info.kind == PelyxComponentKind::customGlass;
    const bool defaultIsolation =
        info.category == PelyxComponentCategory::navigation && info.kind == PelyxComponentKind::nativeWrapper;
    // Computed before the record is moved into the block: .info is initialised first there, so a
    // call placed at .searchText would read a moved-from record.
    std::string searchText = CatalogFilter::searchText(info);
    shared = std::make_shared<const Shared>(Shared{
        .info = std::move(info),
        .fields = std::make_shared<const std::vector<InspectorField>>(std::move(options.fields)),
        .variants = std::move(options.variants),
        .isComposable = options.isComposable,
        .prefersStage = options.prefersStage.value_or(defaultStage),
        .isolatesNavigation = options.isolatesNavigation.value_or(defaultIsolation),
        .makePreview = std::move(options.preview),
        .makeSnippet = std::move(options.snippet),
        .searchText = std::move(searchText),
    });
}

// The copy points at the same shared block and replaces only the rule; this descriptor is
// unchanged. Passing an empty function brings back the fixed flag.
ComponentDescriptor ComponentDescriptor::isolatingNavigation(IsolationRule when) const {
    ComponentDescriptor copy = *this;
    copy.rule = std::move(when);
    return copy;
}

InspectorValues ComponentDescriptor::defaultValues() const { return InspectorValues::sharing(shared->fields); }

InspectorValues ComponentDescriptor::values(const ComponentVariant& variant) const {
    return defaultValues().applying(variant.values);
}

InspectorValues ComponentDescriptor::values(const InspectorValueMap& values) const {
    return InspectorValues::sharing(shared->fields, values);
}

std::string ComponentDescriptor::snippet(const InspectorValueMap& values) const {
    // The parameter hides the member function of the same name, hence this->.
    return shared->makeSnippet(this->values(values));
}

bool ComponentDescriptor::isolatesNavigationWith(const InspectorValueMap& values) const {
    // A rule replaces the fixed flag entirely: when it returns false, the result is false even if
    // isolatesNavigation is true.
    if (rule) return rule(this->values(values));
    return shared->isolatesNavigation;
}

bool ComponentDescriptor::isolatesNavigationWith(const InspectorValues& values) const {
    if (rule) return rule(values);
    return shared->isolatesNavigation;
}
