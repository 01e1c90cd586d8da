#pragma once

// What the parts of a component's detail screen share while one evaluation builds them: the
// model, the descriptor, the screen's state, and the width class.

#include <memory>
#include <optional>
#include <string>

#include "PelyxStudioKit/Catalog/ComponentDescriptor.h"
#include "PelyxStudioKit/Model/StudioModel.h"
#include "PelyxStudioKit/Views/Detail/DetailTab.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/State.h"
#include "Platform/UI/View.h"

struct DetailScreen {
    std::shared_ptr<StudioModel> model;
    ComponentDescriptor descriptor;
    ui::State<InspectorValues> values;
    ui::State<std::optional<std::string>> variantID;
    ui::State<DetailTab> tab;
    ui::State<bool> showsInspector;
    ui::State<bool> showsLivePreview;
    bool isRegularWidth = true;

    // The component is isolated when its rule says so for the current values, or, without a
    // rule, when it isolates navigation.
    bool isIsolated() const;
    // Whether the inspector column stands beside the content (regular width, wished, and not on
    // the Documentation tab).
    bool showsInspectorColumn() const;
    // The preview and the snippet of the current values.
    ui::View preview() const;
    std::string snippet() const;
};

namespace DetailParts {

ui::View previewArea(const DetailScreen& screen);
ui::View livePreview(const DetailScreen& screen);
ui::View variantStrip(const DetailScreen& screen);
ui::View header(const DetailScreen& screen);
ui::View tabPicker(const DetailScreen& screen);
ui::View tabContent(const DetailScreen& screen);
ui::View favoriteButton(const DetailScreen& screen);
ui::View parametersButton(const DetailScreen& screen);

}  // namespace DetailParts
