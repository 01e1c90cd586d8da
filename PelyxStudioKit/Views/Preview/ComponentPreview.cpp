#include "PelyxStudioKit/Views/Preview/ComponentPreview.h"

#include "PelyxStudioKit/Localization/StudioL10n.h"

namespace {

// The values as the preview shows them: every text that is a key of the studio's tables in
// the interface language.
InspectorValues shownValues(const InspectorValues& values) {
    InspectorValues shown = values;
    for (const InspectorField& field : values.fields()) {
        const std::optional<InspectorValue> value = values[field.id];
        const std::optional<std::string> text = value ? value->textValue() : std::nullopt;
        if (!text || text->empty()) continue;
        std::string translated = StudioL10n::text(*text);
        if (translated != *text) shown.set(field.id, InspectorValue::text(std::move(translated)));
    }
    return shown;
}

}  // namespace

ui::View componentPreview(const ComponentDescriptor& descriptor, const InspectorValues& values) {
    if (!descriptor.makePreview()) return ui::EmptyView();
    return descriptor.makePreview()(shownValues(values));
}
