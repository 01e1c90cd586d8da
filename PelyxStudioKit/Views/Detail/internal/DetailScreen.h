#pragma once

// What the parts of a component's detail screen share while one evaluation builds them: the
// model, the descriptor, the screen's session and state, and the width class. Each part is its
// own view (DetailPart), so it is evaluated again only for what it reads.

#include <memory>
#include <optional>
#include <string>

#include "PelyxStudioKit/Catalog/ComponentDescriptor.h"
#include "PelyxStudioKit/Model/StudioModel.h"
#include "PelyxStudioKit/Views/Detail/DetailSession.h"
#include "PelyxStudioKit/Views/Detail/DetailTab.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/State.h"
#include "Platform/UI/View.h"

struct DetailScreen {
    std::shared_ptr<StudioModel> model;
    ComponentDescriptor descriptor;
    std::shared_ptr<DetailSession> session;
    ui::State<bool> showsInspector;
    ui::State<bool> showsLivePreview;
    bool isRegularWidth = true;
    // showsInspectorColumn() as the screen's evaluation found it, for the parts.
    bool isInspectorColumnShown = true;

    // The component is isolated when its rule says so for the current values, or, without a
    // rule, when it isolates navigation.
    bool isIsolated() const;
    // Whether the inspector column stands beside the content (regular width, wished, and not on
    // the Documentation tab).
    bool showsInspectorColumn() const;
    // The preview and the snippet of the current values.
    ui::View preview() const;
    std::string snippet() const;
    // The tab shown, as a picker edits it.
    ui::Binding<DetailTab> tabBinding() const;
};

// One part of the screen as a view of its own: evaluated again when what `make` reads changes,
// not whenever the screen is.
struct DetailPart : ui::Component<DetailPart> {
    DetailScreen screen;
    ui::View (*make)(const DetailScreen&) = nullptr;

    ui::View body(ui::Context&) const { return make(screen); }
    bool operator==(const DetailPart& other) const;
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
