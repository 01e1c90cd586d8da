#pragma once

// Turns a playground document into what the playground's export menu offers: a Swift source
// file holding one view that rebuilds the composition with the kit's components, a JSON
// manifest of the kit components it depends on, and the install command of the kit's
// command-line tool. Component code comes from each descriptor's snippet function, so a
// component reads the same in the playground and on its detail screen. Pure: it writes nothing.

#include <string>
#include <string_view>
#include <vector>

#include "PelyxStudioKit/Playground/PlaygroundDocument.h"

class ComponentCatalog;

struct PlaygroundExport {
    std::string fileName;                   // the view type name followed by ".swift"
    std::string source;                     // the Swift source file
    std::vector<std::string> dependencies;  // component ids in first-use order, without repeats
    std::string installCommand;             // "dodivad add <ids>", or "" without components
    std::string manifest;                   // pretty-printed JSON with sorted keys, then a line feed

    friend bool operator==(const PlaygroundExport&, const PlaygroundExport&) = default;
};

namespace PlaygroundCodeGenerator {

PlaygroundExport export_(const PlaygroundDocument& document, const ComponentCatalog& catalog);

// The view type for a document name: accents removed, the first six words (runs of letters and
// numbers) each with an upper-case first character, joined; "Composition" in front when that is
// empty or starts with a number; cut to 48 characters; then "View". "Property listing" gives
// PropertyListingView, "3 cards" Composition3CardsView.
std::string typeName(std::string_view documentName);

// The Swift code of a node: a component's snippet trimmed of surrounding white space, a
// placeholder for a component the catalogue does not know, a stack with its children indented
// one level (or an EmptyView when it has none).
std::string render(const PlaygroundNode& node, const ComponentCatalog& catalog);

// The text without the characters that could end a comment line: U+0000 to U+001F, U+007F,
// U+2028 and U+2029.
std::string commentText(std::string_view text);

// Maximal runs of letters and numbers; everything else separates.
std::vector<std::string> words(std::string_view text);

}  // namespace PlaygroundCodeGenerator
