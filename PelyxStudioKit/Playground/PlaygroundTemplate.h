#pragma once

// Six ready-made compositions that give the playground a starting point: a property listing,
// a dashboard, a chat, an audio player, a map overlay and a sign-up form. Each has a title, a
// symbol and a fixed outline, and builds a fresh document with new node ids on every request,
// leaving out components the catalogue does not offer for composition.

#include <string>
#include <vector>

#include "PelyxStudioKit/Playground/PlaygroundDocument.h"

class ComponentCatalog;

enum class PlaygroundTemplate { realEstate, dashboard, messaging, audioPlayer, map, form };

template <>
struct PelyxRawEnumTraits<PlaygroundTemplate> {
    static constexpr std::array<std::string_view, 6> rawValues{"realEstate",  "dashboard", "messaging",
                                                               "audioPlayer", "map",       "form"};
};

// A template's tree without ids.
struct PlaygroundOutline {
    struct Stack {
        PlaygroundAxis axis;
        PelyxSpacingStep spacing;
        PlaygroundAlignment alignment;
    };

    std::variant<Stack, PlaygroundNode::Kind::Component> kind;
    std::vector<PlaygroundOutline> children;

    static PlaygroundOutline stack(PlaygroundAxis axis, PelyxSpacingStep spacing, PlaygroundAlignment alignment,
                                   std::vector<PlaygroundOutline> children);
    static PlaygroundOutline component(std::string id, InspectorValueMap values = {});

    // A new tree with fresh random ids: a component whose id is not allowed gives nothing; a
    // stack keeps its remaining children and is never dropped, even when they all are.
    std::optional<PlaygroundNode> node(const PlaygroundComponentIDs& allowing) const;
};

// The localised title ("Property listing", "Dashboard", "Messaging", "Audio player", "Map",
// "Form").
std::string title(PlaygroundTemplate template_);
std::string_view symbolName(PlaygroundTemplate template_);
PlaygroundOutline outline(PlaygroundTemplate template_);
// A document named by the template's title whose tree keeps only the catalogue's composable
// components; never fails.
PlaygroundDocument makeDocument(PlaygroundTemplate template_, const ComponentCatalog& catalog);
