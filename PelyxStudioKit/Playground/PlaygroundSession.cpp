#include "PelyxStudioKit/Playground/PlaygroundSession.h"

#include <utility>
#include <vector>

PlaygroundSession::PlaygroundSession(const ComponentCatalog& catalog, const PlaygroundDocument& document)
    : catalogue(catalog), shape(*this, document.root) {
    update(document);
}

std::shared_ptr<InspectorSession> PlaygroundSession::component(const fnd::Uuid& nodeID) const {
    const auto found = components.find(nodeID);
    return found == components.end() ? nullptr : found->second.session;
}

void PlaygroundSession::update(const PlaygroundDocument& document) {
    Components kept;
    PlaygroundNode mirrored = mirror(document.root, kept);
    components = std::move(kept);
    shape.set(std::move(mirrored));
}

PlaygroundNode PlaygroundSession::mirror(const PlaygroundNode& node, Components& kept) {
    if (const auto* stack = node.kind.asStack()) {
        std::vector<PlaygroundNode> children;
        children.reserve(node.children.size());
        for (const PlaygroundNode& child : node.children) children.push_back(mirror(child, kept));
        return PlaygroundNode(node.id, *stack, std::move(children));
    }
    const auto& leaf = *node.kind.asComponent();
    PlaygroundNode bare(node.id, PlaygroundNode::Kind::component(leaf.id));
    const auto previous = components.find(node.id);
    if (previous != components.end() && previous->second.componentID == leaf.id) {
        Component& entry = previous->second;
        // Comparing the stored maps first spares coercing every component on every edit.
        if (entry.stored != leaf.values) {
            entry.stored = leaf.values;
            if (const auto descriptor = catalogue.descriptor(leaf.id))
                entry.session->setValues(descriptor->values(entry.stored));
        }
        kept.emplace(node.id, std::move(entry));
        return bare;
    }
    if (const auto descriptor = catalogue.descriptor(leaf.id))
        kept.emplace(node.id,
                     Component{.componentID = leaf.id,
                               .stored = leaf.values,
                               .session = std::make_shared<InspectorSession>(descriptor->values(leaf.values))});
    return bare;
}
