/*
 * Builds the small catalog and the node trees that playground tests work with, and opens a window
 * on such a tree. A test composes a root from the stack and component helpers and hands it to
 * open(), which puts it in a fresh model and shows one part of the playground. After an edit,
 * shape() turns a tree back into a short string to compare. Rows can be selected only once a
 * window is open.
 */
#include "PlaygroundFixture.h"

#include "PelyxStudioKit/Descriptors/Scaffolding/InScene.h"
#include "Platform/UI/Navigation/NavigationStack.h"
#include "Platform/UI/UI.h"
#include "SampleDescriptors.h"

namespace PlaygroundSamples {
namespace {

struct BareProbe : ui::Component<BareProbe> {
    // The text tells which way the preview was drawn, while the identifier stays the same for
    // both, so a test finds the view first and then reads its mode.
    ui::View body(ui::Context& cx) const {
        const bool isBare = cx.environment().get<StudioPreviewIsBareKey>();
        return ui::Text(isBare ? "badge bare" : "badge in scene").accessibilityIdentifier("badge-preview");
    }
};

// Preview and snippet ignore the values they are given, so editing the label changes neither of
// them.
ComponentDescriptor badge() {
    return ComponentDescriptor({
        .id = "pelyx-badge",
        .fields = {InspectorField::text("label", "Label", "New", 20)},
        .isComposable = true,
        .preview = [](const InspectorValues&) { return ui::View(BareProbe{}); },
        .snippet = [](const InspectorValues&) { return std::string("PelyxBadge(\"New\")"); },
    });
}

}  // namespace

ComponentCatalog catalog() {
    return ComponentCatalog(
        {SampleDescriptors::tabBar(), SampleDescriptors::button(), SampleDescriptors::searchField(), badge()});
}

PlaygroundNode vertical(std::vector<PlaygroundNode> children, PelyxSpacingStep spacing, PlaygroundAlignment alignment) {
    return PlaygroundNode::makeStack(PlaygroundAxis::vertical, spacing, alignment, std::move(children));
}

PlaygroundNode horizontal(std::vector<PlaygroundNode> children) {
    return PlaygroundNode::makeStack(PlaygroundAxis::horizontal, PelyxSpacingStep::md, PlaygroundAlignment::center,
                                     std::move(children));
}

PlaygroundNode layered(std::vector<PlaygroundNode> children, PlaygroundAlignment alignment) {
    return PlaygroundNode::makeStack(PlaygroundAxis::depth, PelyxSpacingStep::md, alignment, std::move(children));
}

// Takes the identifier without its prefix: "badge" gives a node for "pelyx-badge", the form used
// in the catalog.
PlaygroundNode component(const std::string& shortID) { return PlaygroundNode::makeComponent("pelyx-" + shortID); }

// Writes a stack as its letter with the children in brackets, and a component without its prefix.
// A vertical stack of a badge and an empty horizontal stack gives "V(badge H())".
std::string shape(const PlaygroundNode& node) {
    if (const auto* component = node.kind.asComponent())
        return component->id.starts_with("pelyx-") ? component->id.substr(6) : component->id;
    // Indexed by the axis value, so the letters must keep the order of the enumerators in
    // PlaygroundAxis.
    static constexpr const char* letters[] = {"V", "H", "Z"};
    std::string text = letters[static_cast<int>(node.kind.asStack()->axis)];
    text += '(';
    for (std::size_t index = 0; index < node.children.size(); ++index) {
        if (index > 0) text += ' ';
        text += shape(node.children[index]);
    }
    return text + ')';
}

}  // namespace PlaygroundSamples

// The returned reference is good until the next call, which destroys that window.
ui::TestHost& PlaygroundFixture::open(PlaygroundNode root, PlaygroundView::Part part,
                                      ui::UserInterfaceSizeClass sizeClass) {
    // One window at a time: the previous one goes before the next opens.
    host.reset();
    model = makeModel();
    model->setPlayground(PlaygroundDocument("Sample", std::move(root)));
    host = std::make_unique<ui::TestHost>(
        ui::NavigationStack(PlaygroundView{.model = model, .part = part}),
        ui::TestHost::Options{.size = {1200, 1600}, .environment = [sizeClass](ui::EnvironmentValues& e) {
                                  e.set<ui::HorizontalSizeClassKey>(sizeClass);
                              }});
    return *host;
}

// The search stays inside the outline, as the same label may also stand elsewhere in the window;
// `index` picks among rows that share it.
void PlaygroundFixture::selectRow(const std::string& label, std::size_t index) {
    host->find(ui::byLabel(label).within(ui::byId("playground-outline")), index).tap();
}
