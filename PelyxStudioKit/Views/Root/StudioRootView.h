#pragma once

// The root of every studio window. It holds the window's model for the life of the window,
// applies the interface language (the launch language, which wins for the life of the
// process, else the Settings choice) and its locale to the whole window, rebuilding the window
// when the language changes so every text is looked up again; it answers the studio's deep
// links, lets only web links be opened, and publishes the model to the menus as the focused
// window's value. The window shows the three-column layout.
//
//   host.openWindow(StudioRootView::make(model), {...});

#include <memory>
#include <string>

#include "PelyxStudioKit/Model/StudioModel.h"
#include "PelyxStudioKit/Views/Root/StudioLanguageSetting.h"
#include "Platform/UI/Component.h"

struct StudioRootView : ui::Component<StudioRootView> {
    std::shared_ptr<StudioModel> model;
    std::shared_ptr<StudioLanguageSetting> languageSetting;

    // The root of a new window. Applies the window's language to the studio's texts at once,
    // before any content is built: the launch language when given, else the Settings choice.
    static StudioRootView make(
        std::shared_ptr<StudioModel> model,
        std::shared_ptr<StudioLanguageSetting> languageSetting = StudioLanguageSetting::shared());

    // The launch language when given, else the Settings choice ("" follows the system).
    std::string effectiveLanguage() const;

    ui::View body(ui::Context& cx) const;

    bool operator==(const StudioRootView&) const = default;
};
