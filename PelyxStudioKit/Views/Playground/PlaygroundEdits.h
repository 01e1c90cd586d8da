#pragma once

// What the playground's controls do to the window's composition. Each edit copies the model's
// document, applies one document operation to the copy and hands the copy back to the model
// (which saves it) only when the document accepts it; a refusal is passed, as the text the user
// reads, to `showMessage` and leaves the model as it was. Moving among siblings never refuses:
// at either end of a stack nothing happens. Main thread only; a cheap value that closures keep.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PelyxStudioKit/Catalog/ComponentDescriptor.h"
#include "PelyxStudioKit/Model/StudioModel.h"
#include "PelyxStudioKit/Views/Playground/PlaygroundView.h"

class PlaygroundEdits {
public:
    using Operation = std::function<std::optional<PlaygroundError>(PlaygroundDocument&)>;

    PlaygroundEdits(std::shared_ptr<StudioModel> model, std::function<void(std::string)> showMessage);

    // The working copy: true when the operation was accepted and the copy became the model's
    // document.
    bool apply(const Operation& operation) const;

    // The node of the current document with this id, if any.
    std::optional<PlaygroundNode> node(const fnd::Uuid& nodeID) const;
    // The selected node of the current document; none when nothing is selected or the
    // selected id names no node.
    std::optional<PlaygroundNode> selectedNode() const;
    // The stack that receives added elements: the selected stack, the stack around the
    // selected component, else the root.
    fnd::Uuid insertionTargetID() const;

    // Appends a new stack (spacing md, centred) or a new component (no stored values) to the
    // insertion target and selects it, also when the document refused it (nothing is then
    // selected, since the id names no node).
    void addStack(PlaygroundAxis axis) const;
    void addComponent(const ComponentDescriptor& descriptor) const;
    // Drops the node named by the first payload (a UUID text) onto a row: before a component,
    // at the end of a stack. False, without a message, for no payload, a text that is not a
    // UUID or the row's own node; otherwise true when the document changed.
    bool drop(const std::vector<std::string>& payloads, const PlaygroundOutlineRow& row) const;
    // Swaps a node with the sibling `offset` places away, when there is one.
    void move(const fnd::Uuid& nodeID, std::ptrdiff_t offset) const;
    // Removes a node with its subtree; nothing is selected afterwards, whatever the outcome.
    void remove(const fnd::Uuid& nodeID) const;
    void updateStack(const fnd::Uuid& nodeID, PlaygroundAxis axis, PelyxSpacingStep spacing,
                     PlaygroundAlignment alignment) const;
    void updateValues(const fnd::Uuid& nodeID, InspectorValueMap values) const;

private:
    void add(PlaygroundNode node) const;

    std::shared_ptr<StudioModel> model;
    std::function<void(std::string)> showMessage;
};
