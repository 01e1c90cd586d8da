#pragma once

// The playground's refusals, returned by decoding, validation and every editing operation. The
// limits carried by tooManyNodes and tooDeep are the document limits (60 and 6), not the
// offending counts.

#include <string>

class PlaygroundError {
public:
    enum class Case {
        tooManyNodes,
        tooDeep,
        unknownComponent,
        notAStack,
        unknownNode,
        cannotMoveIntoItself,
        cannotRemoveRoot,
        malformed
    };

    static PlaygroundError tooManyNodes(int limit) { return {Case::tooManyNodes, limit, {}}; }
    static PlaygroundError tooDeep(int limit) { return {Case::tooDeep, limit, {}}; }
    static PlaygroundError unknownComponent(std::string componentID) {
        return {Case::unknownComponent, 0, std::move(componentID)};
    }
    static PlaygroundError notAStack() { return {Case::notAStack, 0, {}}; }
    static PlaygroundError unknownNode() { return {Case::unknownNode, 0, {}}; }
    static PlaygroundError cannotMoveIntoItself() { return {Case::cannotMoveIntoItself, 0, {}}; }
    static PlaygroundError cannotRemoveRoot() { return {Case::cannotRemoveRoot, 0, {}}; }
    static PlaygroundError malformed() { return {Case::malformed, 0, {}}; }

    Case kind() const { return errorCase; }
    // The limit of tooManyNodes and tooDeep; 0 for the other cases.
    int limit() const { return errorLimit; }
    // The refused component id of unknownComponent; empty for the other cases.
    const std::string& componentID() const { return refusedComponentID; }

    friend bool operator==(const PlaygroundError&, const PlaygroundError&) = default;

private:
    PlaygroundError(Case errorCase, int limit, std::string componentID)
        : errorCase(errorCase), errorLimit(limit), refusedComponentID(std::move(componentID)) {}

    Case errorCase;
    int errorLimit;
    std::string refusedComponentID;
};
