#pragma once

// Two-way bindings to the observable properties of a window's model, for the controls of the
// studio's screens that edit them: reading registers observation, writing goes through the
// model's setter (an equal value notifies no one).
//
//   ui::Picker(title, StudioModelBindings::preview(model).member(&PreviewConfiguration::appearance), options)

#include <memory>

#include "PelyxStudioKit/Model/StudioModel.h"
#include "Platform/UI/Binding.h"

namespace StudioModelBindings {

ui::Binding<StudioSection> section(const std::shared_ptr<StudioModel>& model);
ui::Binding<CatalogFilter> filter(const std::shared_ptr<StudioModel>& model);
ui::Binding<PreviewConfiguration> preview(const std::shared_ptr<StudioModel>& model);

}  // namespace StudioModelBindings
