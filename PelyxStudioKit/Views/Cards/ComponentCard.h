#pragma once

// One cell of the gallery: the component's live thumbnail above a footer with its short name
// (the name without a leading "Pelyx"), its kind and, for a favourite, a yellow star; on the
// studio's card background with corners of 18 points. The whole card takes clicks (what a click
// does is the gallery's). For accessibility it is one button-like element labelled with the
// full name and the kind, identified "component-" + the component id.
//
//   ComponentCard{.descriptor = d, .configuration = model->preview(), .theme = model->resolvedTheme(),
//                 .isFavorite = model->favorites().contains(d.id())}

#include <string>

#include "DODivadThemes/PelyxTheme.h"
#include "PelyxStudioKit/Catalog/ComponentDescriptor.h"
#include "PelyxStudioKit/Preview/PreviewConfiguration.h"
#include "Platform/UI/Component.h"

struct ComponentCard : ui::Component<ComponentCard> {
    static constexpr double cornerRadius = 18;

    // "PelyxSplitButton" shows as "SplitButton"; "Pelyx" elsewhere in a name stays.
    static std::string shortName(const std::string& name);

    ComponentDescriptor descriptor;
    PreviewConfiguration configuration;
    PelyxTheme theme;
    bool isFavorite = false;

    ui::View body(ui::Context& cx) const;

    bool operator==(const ComponentCard& other) const {
        return isFavorite == other.isFavorite && descriptor.id() == other.descriptor.id() &&
               configuration == other.configuration && theme == other.theme;
    }
};
