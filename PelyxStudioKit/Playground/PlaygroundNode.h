#pragma once

// One element of a playground composition: a stack (vertical, horizontal or layered) holding
// child elements, or a component leaf holding its inspector values. Nodes are plain values
// identified by a UUID that is unique within a document. Trees hold at most a few dozen nodes,
// so every query walks the tree recursively and edits copy freely.

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "DODivadTokens/PelyxSpacing.h"
#include "PelyxStudioKit/Inspector/InspectorValues.h"
#include "Platform/Foundation/Uuid.h"

enum class PlaygroundAxis { vertical, horizontal, depth };
enum class PlaygroundAlignment { leading, center, trailing };

template <>
struct PelyxRawEnumTraits<PlaygroundAxis> {
    static constexpr std::array<std::string_view, 3> rawValues{"vertical", "horizontal", "depth"};
};
template <>
struct PelyxRawEnumTraits<PlaygroundAlignment> {
    static constexpr std::array<std::string_view, 3> rawValues{"leading", "center", "trailing"};
};

class PlaygroundNode {
public:
    class Kind {
    public:
        struct Stack {
            PlaygroundAxis axis = PlaygroundAxis::vertical;
            PelyxSpacingStep spacing = PelyxSpacingStep::md;
            PlaygroundAlignment alignment = PlaygroundAlignment::center;
            friend bool operator==(const Stack&, const Stack&) = default;
        };
        struct Component {
            std::string id;            // a kit component id such as "pelyx-button"
            InspectorValueMap values;  // field id to value; may name only some fields
            friend bool operator==(const Component&, const Component&) = default;
        };

        Kind(Stack stack) : variant(std::move(stack)) {}
        Kind(Component component) : variant(std::move(component)) {}

        static Kind stack(PlaygroundAxis axis, PelyxSpacingStep spacing, PlaygroundAlignment alignment) {
            return Stack{axis, spacing, alignment};
        }
        static Kind component(std::string id, InspectorValueMap values = {}) {
            return Component{std::move(id), std::move(values)};
        }

        bool isStack() const { return std::holds_alternative<Stack>(variant); }
        const Stack* asStack() const { return std::get_if<Stack>(&variant); }
        const Component* asComponent() const { return std::get_if<Component>(&variant); }

        friend bool operator==(const Kind&, const Kind&) = default;

    private:
        std::variant<Stack, Component> variant;
    };

    // Where a node sits: the id of its parent and its 0-based position among the parent's children.
    struct ParentInfo {
        fnd::Uuid parentID;
        std::size_t index = 0;
        friend bool operator==(const ParentInfo&, const ParentInfo&) = default;
    };

    fnd::Uuid id;
    Kind kind;
    std::vector<PlaygroundNode> children;  // always empty for a component

    PlaygroundNode(fnd::Uuid id, Kind kind, std::vector<PlaygroundNode> children = {});

    // New nodes with fresh random ids.
    static PlaygroundNode makeStack(PlaygroundAxis axis, PelyxSpacingStep spacing, PlaygroundAlignment alignment,
                                    std::vector<PlaygroundNode> children = {});
    static PlaygroundNode makeComponent(std::string componentID, InspectorValueMap values = {});

    bool isStack() const { return kind.isStack(); }

    // Number of nodes of the subtree, this node included.
    std::size_t nodeCount() const;
    // Number of levels of the subtree; a node without children has depth 1.
    std::size_t depth() const;
    // Component ids of the subtree in pre-order, each once at its first occurrence.
    std::vector<std::string> componentIDs() const;
    // Appends to the list the subtree's component ids that it does not hold yet, in pre-order.
    void collectComponentIDs(std::vector<std::string>& into) const;

    // A copy of the first node with the id in pre-order, or none.
    std::optional<PlaygroundNode> find(const fnd::Uuid& nodeID) const;
    // The parent information of a node of the subtree: this node's own children first, then the
    // same search inside each child in order; none for this node's own id or an absent id.
    std::optional<ParentInfo> parent(const fnd::Uuid& nodeID) const;
    // The level of the node with the id, counting this node as level `ownLevel`; none when absent.
    std::optional<std::size_t> level(const fnd::Uuid& nodeID, std::size_t ownLevel = 1) const;
    // Whether the id is this node's or lies anywhere below it.
    bool contains(const fnd::Uuid& nodeID) const;

    // Runs the change in place on the first node with the id in pre-order; true when found.
    bool modify(const fnd::Uuid& nodeID, const std::function<void(PlaygroundNode&)>& change);
    // Makes the first node with the id a component of that id and values; true when found.
    bool updateComponentValues(const fnd::Uuid& nodeID, const std::string& componentID, InspectorValueMap values);

    friend bool operator==(const PlaygroundNode&, const PlaygroundNode&) = default;

    // The first node with the id in pre-order, or null; valid until the tree changes.
    const PlaygroundNode* findNode(const fnd::Uuid& nodeID) const;
    PlaygroundNode* findMutable(const fnd::Uuid& nodeID);
};
