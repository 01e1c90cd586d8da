/*
 * Turns a template into a document in two steps: outline gives a fixed tree without ids, then node
 * copies it into real nodes with fresh ids, leaving out components that are not allowed.
 * makeDocument joins the two, taking the allowed ids from the catalogue and the name from the
 * localised title. Titles and symbols are looked up by the enum's numeric value, so the enum and
 * both arrays must change together.
 */
#include "PelyxStudioKit/Playground/PlaygroundTemplate.h"

#include "PelyxStudioKit/Catalog/ComponentCatalog.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"

namespace {

using Axis = PlaygroundAxis;
using Step = PelyxSpacingStep;
using Align = PlaygroundAlignment;

// This and the next helper shorten the nested calls in outline, so that they read like the tree
// they describe.
PlaygroundOutline stack(Axis axis, Step spacing, Align alignment, std::vector<PlaygroundOutline> children) {
    return PlaygroundOutline::stack(axis, spacing, alignment, std::move(children));
}

PlaygroundOutline component(std::string id, InspectorValueMap values = {}) {
    return PlaygroundOutline::component(std::move(id), std::move(values));
}

// In the templates' declaration order.
constexpr std::array<const char*, 6> titleKeys{
    StudioKey("Property listing"), StudioKey("Dashboard"), StudioKey("Messaging"),
    StudioKey("Audio player"),     StudioKey("Map"),       StudioKey("Form")};
// Follows the same order as titleKeys. A new template needs an entry at its own position in both
// arrays; for example, map has the value 4 and so takes the fifth title and the fifth symbol.
constexpr std::array<std::string_view, 6> symbols{"building.2", "chart.bar", "bubble.left.and.bubble.right",
                                                  "waveform",   "map",       "list.bullet.rectangle"};

// The keys are field ids of the button component. Both templates that use this helper get the
// prominent variant and differ in title and symbol.
InspectorValueMap buttonValues(std::string title, std::string symbol) {
    return {{"title", InspectorValue::text(std::move(title))},
            {"symbol", InspectorValue::text(std::move(symbol))},
            {"variant", InspectorValue::choice("prominent")}};
}

}  // namespace

PlaygroundOutline PlaygroundOutline::stack(PlaygroundAxis axis, PelyxSpacingStep spacing, PlaygroundAlignment alignment,
                                           std::vector<PlaygroundOutline> children) {
    return {Stack{axis, spacing, alignment}, std::move(children)};
}

PlaygroundOutline PlaygroundOutline::component(std::string id, InspectorValueMap values) {
    return {PlaygroundNode::Kind::Component{std::move(id), std::move(values)}, {}};
}

std::optional<PlaygroundNode> PlaygroundOutline::node(const PlaygroundComponentIDs& allowing) const {
    if (const auto* leaf = std::get_if<PlaygroundNode::Kind::Component>(&kind)) {
        // A refused component gives nothing and its parent skips it. If the chart is not allowed,
        // the dashboard's root keeps three children: the inner stack, the progress and the banner.
        if (!allowing.contains(leaf->id)) return std::nullopt;
        return PlaygroundNode::makeComponent(leaf->id, leaf->values);
    }
    // The component case has returned above, so the variant must hold a stack here and std::get
    // cannot throw.
    const auto& layout = std::get<Stack>(kind);
    std::vector<PlaygroundNode> kept;
    for (const PlaygroundOutline& child : children) {
        // Siblings keep their order when one is left out. An inner stack gives a node even when
        // empty: without badges, the property listing still has its horizontal stack, with no
        // children.
        if (auto built = child.node(allowing)) kept.push_back(std::move(*built));
    }
    return PlaygroundNode::makeStack(layout.axis, layout.spacing, layout.alignment, std::move(kept));
}

std::string title(PlaygroundTemplate template_) {
    return StudioL10n::text(titleKeys[static_cast<std::size_t>(template_)]);
}

std::string_view symbolName(PlaygroundTemplate template_) { return symbols[static_cast<std::size_t>(template_)]; }

// Components listed without values get an empty map. A component may appear twice, as the badges
// do, because node gives each occurrence its own id. The largest outline is the property listing
// with 9 nodes and the deepest is the map with 4 levels, within the document limits of 60 nodes
// and 6 levels; a new template has to fit them too.
PlaygroundOutline outline(PlaygroundTemplate template_) {
    switch (template_) {
        case PlaygroundTemplate::realEstate:
            return stack(
                Axis::vertical, Step::md, Align::leading,
                {component("pelyx-card"),
                 stack(Axis::horizontal, Step::xs, Align::center, {component("pelyx-badge"), component("pelyx-badge")}),
                 component("pelyx-metric-card"),
                 stack(Axis::horizontal, Step::sm, Align::center,
                       {component("pelyx-button", buttonValues("Book a visit", "calendar")),
                        component("pelyx-icon-button", {{"symbol", InspectorValue::text("heart")},
                                                        {"label", InspectorValue::text("Save")}})})});
        case PlaygroundTemplate::dashboard:
            return stack(Axis::vertical, Step::md, Align::leading,
                         {stack(Axis::horizontal, Step::sm, Align::center,
                                {component("pelyx-metric-card"), component("pelyx-metric-card")}),
                          component("pelyx-chart"), component("pelyx-progress"), component("pelyx-banner")});
        case PlaygroundTemplate::messaging:
            return stack(Axis::vertical, Step::sm, Align::leading,
                         {component("pelyx-chat-bubble"), component("pelyx-chat-bubble"),
                          component("pelyx-thinking-indicator"), component("pelyx-prompt-bar")});
        case PlaygroundTemplate::audioPlayer:
            return stack(
                Axis::vertical, Step::lg, Align::center,
                {component("pelyx-waveform"), component("pelyx-audio-player"), component("pelyx-volume-control")});
        case PlaygroundTemplate::map:
            // The layered root holds a single vertical stack, which places the pin, the controls
            // and a row of two buttons at the trailing edge.
            return stack(Axis::depth, Step::md, Align::trailing,
                         {stack(Axis::vertical, Step::sm, Align::trailing,
                                {component("pelyx-map-pin"), component("pelyx-map-controls"),
                                 stack(Axis::horizontal, Step::xs, Align::center,
                                       {component("pelyx-compass"), component("pelyx-location-button")})})});
        case PlaygroundTemplate::form:
            return stack(Axis::vertical, Step::md, Align::leading,
                         {component("pelyx-text-field"), component("pelyx-secure-field"), component("pelyx-toggle"),
                          component("pelyx-button", buttonValues("Create account", ""))});
    }
    // Each case above returns, so this empty stack is reached just for a value outside the enum.
    // With no default case, a compiler can warn about a template missing from the switch.
    return stack(Axis::vertical, Step::md, Align::center, {});
}

PlaygroundDocument makeDocument(PlaygroundTemplate template_, const ComponentCatalog& catalog) {
    auto root = outline(template_).node(catalog.composableIDs());
    // Each outline above has a stack as its root, and a stack always gives a node. The fallback
    // matters if a template's root is ever a single component that the catalogue does not offer.
    if (!root) root = PlaygroundNode::makeStack(Axis::vertical, Step::md, Align::center);
    return PlaygroundDocument(title(template_), std::move(*root));
}
