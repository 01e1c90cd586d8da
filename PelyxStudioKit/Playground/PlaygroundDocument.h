#pragma once

// A playground composition: a name and a tree of nodes whose root is always a stack. Documents
// the studio holds stay within fixed limits: at most 60 nodes, at most 6 levels (the root alone
// is 1), unique node ids, components only as leaves and only of composable components.
//
// A plain value. The editor copies it, applies one editing operation to the copy and, on
// success, hands the copy back to the studio model, which saves "playground.json". A refused
// operation returns a PlaygroundError and leaves the document exactly as it was.
//
// JSON form: {"schemaVersion": 1, "name": ..., "root": node}; a node is {"id": UUID text,
// "kind": {"stack": {"axis", "spacing", "alignment"}} or {"component": {"id", "values"}},
// "children": [...]}.

#include <cstdint>
#include <set>
#include <span>
#include <string>

#include "PelyxStudioKit/Playground/PlaygroundError.h"
#include "PelyxStudioKit/Playground/PlaygroundNode.h"
#include "Platform/Foundation/JsonDecoder.h"
#include "Platform/Foundation/Result.h"

using PlaygroundComponentIDs = std::set<std::string, std::less<>>;

class PlaygroundDocument {
public:
    static constexpr std::int64_t currentSchemaVersion = 1;
    static constexpr std::size_t maximumNodes = 60;
    static constexpr std::size_t maximumDepth = 6;
    // Largest file that is decoded; the store reads no more.
    static constexpr std::size_t maximumBytes = 524'288;

    std::int64_t schemaVersion = currentSchemaVersion;
    std::string name;
    PlaygroundNode root;

    // A stack root is used unchanged; a component root is wrapped in a new vertical stack
    // (spacing md, centred) as its only child.
    PlaygroundDocument(std::string name, PlaygroundNode root);

    // Reads a playground file: more than maximumBytes, bad JSON, a missing key, an unknown
    // enumeration text, a bad UUID or a schema version other than 1 is malformed; the tree is
    // then validated against the allowed component ids; last, a document that the studio would
    // write (pretty-printed) in more than maximumBytes is malformed too. The name loses its control characters
    // and is cut to 80 Unicode scalars; it is never a reason to fail.
    static fnd::Result<PlaygroundDocument, PlaygroundError> decode(std::span<const std::uint8_t> bytes,
                                                                   const PlaygroundComponentIDs& componentIDs);
    static fnd::Result<PlaygroundDocument, PlaygroundError> decode(std::string_view bytes,
                                                                   const PlaygroundComponentIDs& componentIDs);
    // Checks the root against the limits, in order: a component root (notAStack), the node count
    // (tooManyNodes), the depth (tooDeep), then a depth-first walk that visits the last child of
    // each stack first: a repeated id or a component with children (malformed), a component not
    // in the set (unknownComponent).
    fnd::Result<void, PlaygroundError> validate(const PlaygroundComponentIDs& componentIDs) const;

    fnd::JsonValue toJson() const;

    std::optional<PlaygroundNode> find(const fnd::Uuid& nodeID) const { return root.find(nodeID); }
    std::optional<PlaygroundNode::ParentInfo> parent(const fnd::Uuid& nodeID) const { return root.parent(nodeID); }

    // Inserts a whole subtree into a stack at a position clamped to its children (none appends).
    // Refusals in order: unknownNode, notAStack, tooManyNodes(60), tooDeep(6). The subtree keeps
    // its ids; callers give new nodes fresh ones.
    fnd::Result<void, PlaygroundError> insert(PlaygroundNode node, const fnd::Uuid& stackID,
                                              std::optional<std::ptrdiff_t> position = std::nullopt);
    // Removes a node with its subtree and returns it. Refusals: cannotRemoveRoot, unknownNode.
    fnd::Result<PlaygroundNode, PlaygroundError> remove(const fnd::Uuid& nodeID);
    // Moves a node into a stack. Moving later within its own stack lands it before the element
    // that held the position. Refusals: cannotRemoveRoot, unknownNode, cannotMoveIntoItself,
    // then those of insert; the document changes only when the whole move succeeds.
    fnd::Result<void, PlaygroundError> move(const fnd::Uuid& nodeID, const fnd::Uuid& stackID,
                                            std::optional<std::ptrdiff_t> position = std::nullopt);
    // Swaps a node with its sibling `offset` places away; false when it has no parent or the
    // position lies outside the parent's children.
    bool moveBy(const fnd::Uuid& nodeID, std::ptrdiff_t offset);
    // Refusals: unknownNode, notAStack (for a component). Children are kept.
    fnd::Result<void, PlaygroundError> updateStack(const fnd::Uuid& nodeID, PlaygroundAxis axis,
                                                   PelyxSpacingStep spacing, PlaygroundAlignment alignment);
    // Replaces a component's values (stored as given). Refusal: unknownNode, also for a stack.
    fnd::Result<void, PlaygroundError> updateValues(const fnd::Uuid& nodeID, InspectorValueMap values);

    friend bool operator==(const PlaygroundDocument&, const PlaygroundDocument&) = default;

private:
    static fnd::Result<void, PlaygroundError> validateTree(const PlaygroundNode& root,
                                                           const PlaygroundComponentIDs& componentIDs);
};
