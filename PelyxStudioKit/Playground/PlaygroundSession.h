#pragma once

// What the playground's views read of a window's composition, kept in step with its document:
// the tree's shape (stacks with their layout, components by id, without their values),
// observed as one, and each component's values as an inspector session of their own, observed
// field by field. A step of one component's parameter thus tells the readers of that field
// (its editor row, the element drawn on the canvas) and no one else; adding, moving or removing
// an element, or changing a stack, tells the readers of the shape.
//
//   PlaygroundSession session(catalog, document);
//   session.structure();                       // the outline and the canvas's stacks
//   session.component(nodeID)->values();       // one element's preview
//   session.update(edited);                    // after every change of the document
//
// The document stays what is saved and exported; the session only mirrors it, so whoever
// changes the document updates the session with it (the window's model does). Main actor only.

#include <memory>
#include <string>
#include <unordered_map>

#include "PelyxStudioKit/Catalog/ComponentCatalog.h"
#include "PelyxStudioKit/Inspector/InspectorSession.h"
#include "PelyxStudioKit/Playground/PlaygroundDocument.h"
#include "Platform/Foundation/Observable.h"
#include "Platform/Foundation/Observed.h"

class PlaygroundSession : public fnd::Observable {
public:
    // `catalog` is not copied: its owner keeps it for the session's whole life.
    PlaygroundSession(const ComponentCatalog& catalog, const PlaygroundDocument& document);

    const ComponentCatalog& catalog() const { return catalogue; }
    // The document's tree with every component's values left out.
    const PlaygroundNode& structure() const { return shape.get(); }
    // The values of the component node with this id, completed and coerced over its
    // descriptor's fields; null for an id naming no component the catalogue knows. Reading it
    // observes nothing: a node keeps its session while it stays in the document, also when it
    // moves.
    std::shared_ptr<InspectorSession> component(const fnd::Uuid& nodeID) const;

    // Takes the document's tree: tells the readers of the shape when it changed, and the
    // readers of each component's field whose value changed.
    void update(const PlaygroundDocument& document);

private:
    struct Component {
        std::string componentID;
        InspectorValueMap stored;
        std::shared_ptr<InspectorSession> session;
    };
    using Components = std::unordered_map<fnd::Uuid, Component>;

    // Builds the shape and the components' sessions anew, keeping the sessions of the nodes
    // that stay.
    void rebuild(const PlaygroundDocument& document);
    // The node without values; the sessions of its components move from `components` into `kept`.
    PlaygroundNode mirror(const PlaygroundNode& node, Components& kept);
    // Where the shape stands: tells the sessions of the node's components their values.
    void refresh(const PlaygroundNode& node);
    void refresh(Component& entry, const PlaygroundNode::Kind::Component& leaf);

    const ComponentCatalog& catalogue;
    Components components;
    fnd::Observed<PlaygroundNode> shape;
};
