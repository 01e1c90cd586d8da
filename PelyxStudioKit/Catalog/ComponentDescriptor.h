#pragma once

// Everything the studio knows of one kit component: the kit's record, the parameters its
// inspector offers, named presets, whether it may be placed in a playground composition, how
// its preview is staged, and two functions that turn parameter values into a live preview and
// into Swift source text. A value, identified by info.id; copies share the lists and functions.
// The functions run on the main thread and only ever see complete, coerced values built from
// the descriptor's own fields.

#include "DODivadCore/PelyxComponentInfo.h"
#include "PelyxStudioKit/Inspector/InspectorValues.h"
#include "Platform/UI/View.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A named preset of one component. Its title is a text key shown through StudioL10n; its values
// name only the fields they change.
struct ComponentVariant {
    std::string id;
    std::string title;
    InspectorValueMap values;

    friend bool operator==(const ComponentVariant&, const ComponentVariant&) = default;
};

class ComponentDescriptor {
public:
    using PreviewFunction = std::function<ui::View(const InspectorValues&)>;
    using SnippetFunction = std::function<std::string(const InspectorValues&)>;
    using IsolationRule = std::function<bool(const InspectorValues&)>;

    // Looks the component's record up in the kit and stops the program when the kit has no
    // component with that id: every descriptor names a kit component. Without an explicit
    // value, prefersStage is true exactly for the custom-glass kind, and isolatesNavigation
    // exactly for navigation components of the native-wrapper kind.
    ComponentDescriptor(const std::string& id, std::vector<InspectorField> fields, std::vector<ComponentVariant> variants,
                        bool isComposable, std::optional<bool> prefersStage, std::optional<bool> isolatesNavigation,
                        PreviewFunction makePreview, SnippetFunction makeSnippet);

    const PelyxComponentInfo& info() const { return shared->info; }
    const std::string& id() const { return shared->info.id; }
    const std::vector<InspectorField>& fields() const { return shared->fields; }
    const std::vector<ComponentVariant>& variants() const { return shared->variants; }
    bool isComposable() const { return shared->isComposable; }
    // When the backdrop is automatic, the preview is drawn on the stage rather than the theme.
    bool prefersStage() const { return shared->prefersStage; }
    // The live preview takes over navigation, so the studio draws a schematic in its place.
    bool isolatesNavigation() const { return shared->isolatesNavigation; }
    const IsolationRule& isolationRule() const { return rule; }
    const PreviewFunction& makePreview() const { return shared->makePreview; }
    const SnippetFunction& makeSnippet() const { return shared->makeSnippet; }
    // The folded text the catalogue search looks in (CatalogFilter::searchText of the record),
    // computed once because the record never changes.
    const std::string& searchText() const { return shared->searchText; }

    // A copy whose isolation is decided by the rule for the current values.
    ComponentDescriptor isolatingNavigation(IsolationRule when) const;

    // Every field at its default.
    InspectorValues defaultValues() const;
    // The defaults with the variant's values written through the sanitising setter.
    InspectorValues values(const ComponentVariant& variant) const;
    // The preview, snippet and isolation for a map of field values, completed and coerced over
    // the descriptor's fields first.
    ui::View preview(const InspectorValueMap& values) const;
    std::string snippet(const InspectorValueMap& values) const;
    bool isolatesNavigationWith(const InspectorValueMap& values) const;

private:
    struct Shared {
        PelyxComponentInfo info;
        std::vector<InspectorField> fields;
        std::vector<ComponentVariant> variants;
        bool isComposable;
        bool prefersStage;
        bool isolatesNavigation;
        PreviewFunction makePreview;
        SnippetFunction makeSnippet;
        std::string searchText;
    };

    std::shared_ptr<const Shared> shared;
    IsolationRule rule;
};
