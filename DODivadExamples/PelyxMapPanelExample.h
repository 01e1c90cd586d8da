#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "DODivadMaps/PelyxMapPanelDetent.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/View.h"

// The map panel over the drawn sample map: five sample places chosen to try the result list
// (a title long enough to wrap, one in a right-to-left script, some without a distance), a
// search field that narrows them by title, and a button that shows or hides the panel.
// Choosing a place marks it and lowers the panel to its smallest detent.
struct PelyxMapPanelExample : ui::Component<PelyxMapPanelExample> {
    static constexpr std::string_view id = "pelyx-map-panel";

    PelyxMapPanelExample();

    ui::View body(ui::Context& cx) const;

private:
    bool isPresented_;
    PelyxMapPanelDetent detent_;
    std::optional<std::string> selection_;
    std::string query_;
};
