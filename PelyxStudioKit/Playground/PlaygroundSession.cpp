/*
 * Mirrors a document's tree into an observed shape without values and a map of inspector sessions
 * keyed by node id. An update first compares the incoming tree with the shape: if they match,
 * refresh passes new values to the existing sessions, otherwise rebuild makes a new shape through
 * mirror and carries over the sessions of components that stay.
 */
#include "PelyxStudioKit/Playground/PlaygroundSession.h"

#include <utility>
#include <vector>

// The shape needs a starting value, so it briefly holds the full root until rebuild sets the tree
// without values.
PlaygroundSession::PlaygroundSession(const ComponentCatalog& catalog, const PlaygroundDocument& document)
    : catalogue(catalog), shape(*this, document.root) {
    rebuild(document);
}

std::shared_ptr<InspectorSession> PlaygroundSession::component(const fnd::Uuid& nodeID) const {
    const auto found = components.find(nodeID);
    return found == components.end() ? nullptr : found->second.session;
}

namespace {

// Whether `node` has the shape `bare` mirrors: the same ids, stacks and components in the same
// places, whatever the components' values. Spares a parameter step building the shape anew.
bool hasShape(const PlaygroundNode& node, const PlaygroundNode& bare) {
    // Equal child counts are checked here so that the loop below can index both vectors together.
    if (node.id != bare.id || node.children.size() != bare.children.size()) return false;
    if (const auto* stack = node.kind.asStack()) {
        const auto* bareStack = bare.kind.asStack();
        if (!bareStack || *stack != *bareStack) return false;
    } else if (!bare.kind.asComponent() || node.kind.asComponent()->id != bare.kind.asComponent()->id) {
        return false;
    }
    for (std::size_t i = 0; i < node.children.size(); ++i)
        if (!hasShape(node.children[i], bare.children[i])) return false;
    return true;
}

}  // namespace

void PlaygroundSession::update(const PlaygroundDocument& document) {
    if (hasShape(document.root, shape.get())) {
        refresh(document.root);
        return;
    }
    rebuild(document);
}

void PlaygroundSession::rebuild(const PlaygroundDocument& document) {
    Components kept;
    PlaygroundNode mirrored = mirror(document.root, kept);
    // The sessions are replaced before the shape is set, so whoever reads the new shape finds its
    // sessions in place. Entries of removed nodes go with the old map.
    components = std::move(kept);
    shape.set(std::move(mirrored));
}

void PlaygroundSession::refresh(const PlaygroundNode& node) {
    for (const PlaygroundNode& child : node.children) refresh(child);
    const auto* leaf = node.kind.asComponent();
    if (!leaf) return;
    const auto found = components.find(node.id);
    // A component the catalogue did not know when mirrored has no entry and is passed over.
    if (found != components.end()) refresh(found->second, *leaf);
}

void PlaygroundSession::refresh(Component& entry, const PlaygroundNode::Kind::Component& leaf) {
    // Comparing the stored maps first spares coercing every component on every edit.
    if (entry.stored == leaf.values) return;
    // This keeps the document's own values, not the coerced ones, since the next comparison is
    // against the document again.
    entry.stored = leaf.values;
    if (const auto descriptor = catalogue.descriptor(leaf.id))
        entry.session->setValues(descriptor->values(entry.stored));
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
    // A node that keeps its id but names another component gets a new session, as its fields come
    // from another descriptor.
    if (previous != components.end() && previous->second.componentID == leaf.id) {
        Component& entry = previous->second;
        // Refresh comes before the move below, which empties the entry this reference points to.
        refresh(entry, leaf);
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
