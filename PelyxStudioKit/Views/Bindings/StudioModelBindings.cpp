/*
 * Wraps getter and setter pairs of the studio model as bindings. The closures capture the shared
 * pointer by value, so they keep the model alive while they exist, and they read the model when
 * called instead of holding a snapshot of the value.
 */
#include "PelyxStudioKit/Views/Bindings/StudioModelBindings.h"

namespace StudioModelBindings {

ui::Binding<StudioSection> section(const std::shared_ptr<StudioModel>& model) {
    return ui::Binding<StudioSection>([model] { return model->section(); },
                                      [model](const StudioSection& section) { model->setSection(section); });
}

ui::Binding<CatalogFilter> filter(const std::shared_ptr<StudioModel>& model) {
    return ui::Binding<CatalogFilter>([model] { return model->filter(); },
                                      [model](const CatalogFilter& filter) { model->setFilter(filter); });
}

ui::Binding<PreviewConfiguration> preview(const std::shared_ptr<StudioModel>& model) {
    return ui::Binding<PreviewConfiguration>(
        [model] { return model->preview(); },
        [model](const PreviewConfiguration& preview) { model->setPreview(preview); });
}

}  // namespace StudioModelBindings
