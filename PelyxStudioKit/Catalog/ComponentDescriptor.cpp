#include "PelyxStudioKit/Catalog/ComponentDescriptor.h"

#include "DODivadCore/PelyxComponentCatalog.h"
#include "PelyxStudioKit/Catalog/CatalogFilter.h"

#include <cstdlib>

namespace {

// A descriptor naming a component the kit does not have is a defect of the program, not a
// run-time condition: stop at once.
PelyxComponentInfo requiredInfo(const std::string& id)
{
    auto info = PelyxComponentCatalog::info(id);
    if (!info)
        std::abort();
    return *info;
}

} // namespace

ComponentDescriptor::ComponentDescriptor(const std::string& id, std::vector<InspectorField> fields,
                                         std::vector<ComponentVariant> variants, bool isComposable,
                                         std::optional<bool> prefersStage, std::optional<bool> isolatesNavigation,
                                         PreviewFunction makePreview, SnippetFunction makeSnippet)
{
    PelyxComponentInfo info = requiredInfo(id);
    const bool defaultStage = info.kind == PelyxComponentKind::customGlass;
    const bool defaultIsolation =
        info.category == PelyxComponentCategory::navigation && info.kind == PelyxComponentKind::nativeWrapper;
    std::string searchText = CatalogFilter::searchText(info);
    shared = std::make_shared<const Shared>(Shared{std::move(info), std::move(fields), std::move(variants), isComposable,
                                                   prefersStage.value_or(defaultStage),
                                                   isolatesNavigation.value_or(defaultIsolation),
                                                   std::move(makePreview), std::move(makeSnippet),
                                                   std::move(searchText)});
}

ComponentDescriptor ComponentDescriptor::isolatingNavigation(IsolationRule when) const
{
    ComponentDescriptor copy = *this;
    copy.rule = std::move(when);
    return copy;
}

InspectorValues ComponentDescriptor::defaultValues() const
{
    return InspectorValues(shared->fields);
}

InspectorValues ComponentDescriptor::values(const ComponentVariant& variant) const
{
    return defaultValues().applying(variant.values);
}

ui::View ComponentDescriptor::preview(const InspectorValueMap& values) const
{
    return shared->makePreview(InspectorValues(shared->fields, values));
}

std::string ComponentDescriptor::snippet(const InspectorValueMap& values) const
{
    return shared->makeSnippet(InspectorValues(shared->fields, values));
}

bool ComponentDescriptor::isolatesNavigationWith(const InspectorValueMap& values) const
{
    if (rule)
        return rule(InspectorValues(shared->fields, values));
    return shared->isolatesNavigation;
}
