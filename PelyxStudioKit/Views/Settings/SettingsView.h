#pragma once

// The settings section, a grouped form (identifier "settings"):
// - Language: the interface language ("System", "English", "Français"), kept in the user
//   default "studio.language"; every window follows a new choice at once (a language given at
//   launch still wins in its windows);
// - Previews: the window's preview appearance and simulated Reduce Transparency and Reduce
//   Motion, the same values the Preview menu and the preview options change;
// - Data: how many custom themes and favourites the studio keeps, and "Reset the playground",
//   which asks first and then replaces the window's composition with the form template;
// - About: the kit's version, licence, number of components and links to its website and
//   source code (each only when its address is a valid URL).
// The language setting is the one the window root publishes in the environment, else the
// standard user defaults' one.

#include <memory>

#include "PelyxStudioKit/Model/StudioModel.h"
#include "Platform/UI/Component.h"

struct SettingsView : ui::Component<SettingsView> {
    std::shared_ptr<StudioModel> model;

    ui::View body(ui::Context& cx) const;
};
