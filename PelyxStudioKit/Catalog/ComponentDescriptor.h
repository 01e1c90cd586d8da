#pragma once

// Everything the studio knows of one kit component: the kit's record, the parameters its
// inspector offers, named presets, whether it may be placed in a playground composition, how
// its preview is staged, and two functions that turn parameter values into a live preview and
// into Swift source text. A value, identified by info.id; copies share the lists and functions.
// The functions run on the main thread and only ever see complete, coerced values built from
// the descriptor's own fields. Descriptors are written with named options and typed field keys
// (FieldKeys.h):
//
//   ComponentDescriptor({.id = "pelyx-card",
//                        .fields = {title, style},
//                        .variants = {{.id = "floating", .title = StudioKey("Floating"),
//                                      .values = {style(PelyxCardStyle::floating)}}},
//                        .isComposable = true,
//                        .preview = [](const InspectorValues& values) { return cardPreview(values[title]); },
//                        .snippet = [](const InspectorValues& values) { return cardSnippet(values[title]); }})
//
// The preview is a view, built by the layers above (descriptors, views): this type only holds
// the function, so the studio's core compiles without the view layer.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DODivadCore/PelyxComponentInfo.h"
#include "PelyxStudioKit/Inspector/InspectorValues.h"

namespace ui {
class View;
}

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

    struct Options {
        // The kit component's id.
        std::string id;
        std::vector<InspectorField> fields;
        std::vector<ComponentVariant> variants;
        // Whether a playground composition may hold it.
        bool isComposable = false;
        // When the backdrop is automatic, the preview is drawn on the stage rather than the
        // theme. None: exactly for the custom-glass kind.
        std::optional<bool> prefersStage;
        // The live preview takes over navigation, so the studio draws a schematic in its place.
        // None: exactly for navigation components of the native-wrapper kind.
        std::optional<bool> isolatesNavigation;
        // Decides the isolation from the current values instead, when given.
        IsolationRule isolatesNavigationWhen;
        PreviewFunction preview;
        SnippetFunction snippet;
    };

    // Looks the component's record up in the kit and stops the program when the kit has no
    // component with that id, or when a variant names a field the descriptor lacks: both are
    // defects of the program, never run-time conditions.
    explicit ComponentDescriptor(Options options);

    const PelyxComponentInfo& info() const { return shared->info; }
    const std::string& id() const { return shared->info.id; }
    const std::vector<InspectorField>& fields() const { return *shared->fields; }
    const std::vector<ComponentVariant>& variants() const { return shared->variants; }
    bool isComposable() const { return shared->isComposable; }
    bool prefersStage() const { return shared->prefersStage; }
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
    // A map of field values completed and coerced over the descriptor's fields.
    InspectorValues values(const InspectorValueMap& values) const;
    // The snippet and isolation for a map of field values, completed and coerced first.
    std::string snippet(const InspectorValueMap& values) const;
    bool isolatesNavigationWith(const InspectorValueMap& values) const;
    // The same for values already made from this descriptor's fields (not coerced again).
    bool isolatesNavigationWith(const InspectorValues& values) const;

private:
    struct Shared {
        PelyxComponentInfo info;
        std::shared_ptr<const std::vector<InspectorField>> fields;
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
