/*
 * Carries out the playground's edits on the model's document. Apart from moving among siblings,
 * each edit wraps one document call in an operation that `apply` runs on a copy, and `refusal`
 * turns the call's result into the optional error that `apply` looks for. Selection is set after
 * the document, so a newly selected id can already be found in it.
 */
#include "PelyxStudioKit/Views/Playground/PlaygroundEdits.h"

namespace {

// Drops the success value, so document calls with different result types all fit Operation; an
// empty optional means accepted.
template <class Value>
std::optional<PlaygroundError> refusal(const fnd::Result<Value, PlaygroundError>& result) {
    if (result.ok()) return std::nullopt;
    return result.error();
}

}  // namespace

PlaygroundEdits::PlaygroundEdits(std::shared_ptr<StudioModel> model, std::function<void(std::string)> showMessage)
    : model(std::move(model)), showMessage(std::move(showMessage)) {}

bool PlaygroundEdits::apply(const Operation& operation) const {
    // An operation refused halfway leaves no trace, because the copy it worked on is simply
    // discarded.
    PlaygroundDocument copy = model->playground();
    if (const std::optional<PlaygroundError> refused = operation(copy)) {
        showMessage(PlaygroundView::message(*refused));
        return false;
    }
    model->setPlayground(std::move(copy));
    return true;
}

std::optional<PlaygroundNode> PlaygroundEdits::node(const fnd::Uuid& nodeID) const {
    return model->playground().find(nodeID);
}

std::optional<PlaygroundNode> PlaygroundEdits::selectedNode() const {
    const auto& selected = model->selectedNodeID();
    return selected ? node(*selected) : std::nullopt;
}

fnd::Uuid PlaygroundEdits::insertionTargetID() const {
    const PlaygroundDocument& document = model->playground();
    if (const std::optional<PlaygroundNode> selected = selectedNode()) {
        if (selected->isStack()) return selected->id;
        if (const auto parent = document.parent(selected->id)) return parent->parentID;
    }
    return document.root.id;
}

void PlaygroundEdits::add(PlaygroundNode node) const {
    const fnd::Uuid target = insertionTargetID();
    // Taken now, because the operation moves the node away. For the same reason the operation may
    // run only once, which holds since `apply` calls it a single time.
    const fnd::Uuid newID = node.id;
    apply([&](PlaygroundDocument& document) { return refusal(document.insert(std::move(node), target)); });
    model->setSelectedNodeID(newID);
}

void PlaygroundEdits::addStack(PlaygroundAxis axis) const {
    add(PlaygroundNode::makeStack(axis, PelyxSpacingStep::md, PlaygroundAlignment::center));
}

void PlaygroundEdits::addComponent(const ComponentDescriptor& descriptor) const {
    add(PlaygroundNode::makeComponent(descriptor.id()));
}

bool PlaygroundEdits::drop(const std::vector<std::string>& payloads, const PlaygroundOutlineRow& row) const {
    const std::optional<fnd::Uuid> dragged = payloads.empty() ? std::nullopt : fnd::Uuid::parse(payloads.front());
    if (!dragged || *dragged == row.id) return false;
    // A copy and not a reference: `apply` can replace the model's document, and the comparison at
    // the end needs the earlier state.
    const PlaygroundDocument before = model->playground();
    if (row.node.isStack()) {
        apply([&](PlaygroundDocument& document) { return refusal(document.move(*dragged, row.id)); });
    } else if (const auto parent = before.parent(row.id)) {
        // The document lowers the position when the node moves later in its own stack, so
        // the node always lands right before the component it was dropped on.
        const auto position = static_cast<std::ptrdiff_t>(parent->index);
        apply(
            [&](PlaygroundDocument& document) { return refusal(document.move(*dragged, parent->parentID, position)); });
    }
    // Comparing documents catches accepted moves without effect. With A, B and C in one stack,
    // dropping A onto B asks for B's place, which is lowered to A's own, so the order stays and
    // the answer is false.
    return !(model->playground() == before);
}

void PlaygroundEdits::move(const fnd::Uuid& nodeID, std::ptrdiff_t offset) const {
    PlaygroundDocument copy = model->playground();
    // `moveBy` answers with a plain yes or no, so there is no error to show, and the model is set
    // only when a move took place.
    if (copy.moveBy(nodeID, offset)) model->setPlayground(std::move(copy));
}

void PlaygroundEdits::remove(const fnd::Uuid& nodeID) const {
    apply([&](PlaygroundDocument& document) { return refusal(document.remove(nodeID)); });
    model->setSelectedNodeID(std::nullopt);
}

void PlaygroundEdits::updateStack(const fnd::Uuid& nodeID, PlaygroundAxis axis, PelyxSpacingStep spacing,
                                  PlaygroundAlignment alignment) const {
    apply(
        [&](PlaygroundDocument& document) { return refusal(document.updateStack(nodeID, axis, spacing, alignment)); });
}

void PlaygroundEdits::updateValues(const fnd::Uuid& nodeID, InspectorValueMap values) const {
    apply([&](PlaygroundDocument& document) { return refusal(document.updateValues(nodeID, std::move(values))); });
}
