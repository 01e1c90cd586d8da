/*
 * Walks the document's node tree depth first to write the Swift view, then builds the file name,
 * manifest and install command from the same type name and component list, so the parts of one
 * export agree. The document's name reaches the source in two forms: reduced to words for the type
 * name, and as a stripped, shortened text for the header comment. Component code comes from the
 * catalogue's descriptors.
 */
#include "PelyxStudioKit/CodeGeneration/PlaygroundCodeGenerator.h"

#include "DODivadTokens/PelyxSpacing.h"
#include "PelyxStudioKit/Catalog/ComponentCatalog.h"
#include "PelyxStudioKit/CodeGeneration/SwiftLiteral.h"
#include "Platform/Foundation/Json.h"
#include "Platform/Foundation/TextFolding.h"
#include "Platform/Foundation/Unicode.h"

namespace PlaygroundCodeGenerator {
namespace {

constexpr std::size_t maximumTypeWords = 6;
// Counted in graphemes before "View" is added, so a finished type name has at most 52.
constexpr std::ptrdiff_t maximumTypeCharacters = 48;
// Counted in Unicode scalars, unlike the limit above.
constexpr std::size_t maximumHeaderScalars = 80;

bool isNumber(char32_t scalar) { return fnd::isAlphanumeric(scalar) && !fnd::isLetter(scalar); }

// Judges a whole grapheme by its first scalar, so a letter followed by combining marks counts as a
// letter and is not split.
bool isWordCharacter(std::string_view character) {
    const std::u32string scalars = fnd::scalars(character);
    return !scalars.empty() && (fnd::isLetter(scalars.front()) || isNumber(scalars.front()));
}

std::string joined(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (std::size_t index = 0; index < parts.size(); ++index) {
        if (index > 0) text += separator;
        text += parts[index];
    }
    return text;
}

std::string trimmed(std::string_view text) { return fnd::trimmingWhitespaceAndNewlines(text); }

std::string stackHeader(const PlaygroundNode::Kind::Stack& stack) {
    const std::string spacing = SwiftLiteral::number(PelyxSpacing::standard.value(stack.spacing));
    const std::string alignment(rawValue(stack.alignment));
    switch (stack.axis) {
        case PlaygroundAxis::vertical: return "VStack(alignment: ." + alignment + ", spacing: " + spacing + ") {";
        case PlaygroundAxis::horizontal:
            // A row's alignment is vertical; the composition's leading/trailing does not apply.
            return "HStack(alignment: .center, spacing: " + spacing + ") {";
        // SwiftUI's ZStack has no spacing argument, so the node's spacing is left out.
        case PlaygroundAxis::depth: return "ZStack(alignment: ." + alignment + ") {";
    }
    return {};
}

std::string manifest(const PlaygroundDocument& document, const std::string& type,
                     const std::vector<std::string>& dependencies) {
    const fnd::JsonValue object =
        fnd::JsonObject{{"schemaVersion", 1},
                        {"name", document.name},
                        {"view", type},
                        {"components", fnd::JsonArray(dependencies.begin(), dependencies.end())},
                        {"package", "DODivadKit"},
                        {"minimumOS", fnd::JsonObject{{"iOS", "26.0"}, {"macOS", "26.0"}}}};
    // The platform serialisation with its default options escapes "/" as "\/".
    fnd::JsonWriteOptions options;
    options.isPrettyPrinted = true;
    options.escapesSlashes = true;
    auto text = fnd::writeJson(object, options);
    // If the JSON cannot be written, the manifest is an empty object, which is still valid JSON.
    return (text ? fnd::decodeUtf8Lossy(text.value()) : std::string("{}")) + "\n";
}

}  // namespace

std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> found;
    std::string current;
    for (const std::string& character : fnd::graphemes(text)) {
        if (isWordCharacter(character)) {
            current += character;
        } else if (!current.empty()) {
            // Several separators in a row add no empty words, since a run is stored only when it
            // holds something. The clear is needed because a moved-from string has unspecified
            // content. "Hero - card 2" gives Hero, card and 2.
            found.push_back(std::move(current));
            current.clear();
        }
    }
    // A run that reaches the end of the text has no separator after it to store it.
    if (!current.empty()) found.push_back(std::move(current));
    return found;
}

// Only the first character of a word changes, so inner capitals survive: "hello iOS app" gives
// HelloIOSAppView. The emptiness test below has to come before the digit test, which reads the
// first scalar of the name.
std::string typeName(std::string_view documentName) {
    const fnd::Locale english("en");
    const std::string plain = fnd::folded(documentName, fnd::FoldingOptions::diacriticInsensitive, english);
    std::string name;
    const std::vector<std::string> parts = words(plain);
    for (std::size_t index = 0; index < parts.size() && index < maximumTypeWords; ++index) {
        const std::string first = fnd::graphemePrefix(parts[index], 1);
        // The rest of the word starts at the byte length of the original first character, because
        // its upper-case form may have a different length.
        name += fnd::uppercased(first, english) + parts[index].substr(first.size());
    }
    // A Swift type name cannot be empty or start with a digit.
    if (name.empty() || isNumber(fnd::scalars(name).front())) name = "Composition" + name;
    // Cutting before the suffix is added keeps "View" whole however long the name is.
    return fnd::graphemePrefix(name, maximumTypeCharacters) + "View";
}

std::string commentText(std::string_view text) {
    std::u32string kept;
    for (const char32_t scalar : fnd::scalars(text)) {
        // Removed characters leave no space behind: a tab between "a" and "b" gives "ab".
        if (scalar > 0x1F && scalar != 0x7F && scalar != 0x2028 && scalar != 0x2029) kept += scalar;
    }
    return fnd::encodeUtf8(kept);
}

std::string render(const PlaygroundNode& node, const ComponentCatalog& catalog) {
    if (const auto* component = node.kind.asComponent()) {
        const auto descriptor = catalog.descriptor(component->id);
        // An unknown id still yields a view, so the rest of the composition is exported. The
        // trailing comment swallows no code, because both render and export_ put a line feed after
        // a node's text.
        if (!descriptor) return "EmptyView() // unknown component";
        return trimmed(descriptor->snippet(component->values));
    }
    // Relies on a node that is not a component being a stack, as the pointer is dereferenced
    // without a test.
    const std::string header = stackHeader(*node.kind.asStack());
    if (node.children.empty()) return header + "\n    EmptyView()\n}";
    // Each level indents the finished text of its children, so indentation adds up with depth: a
    // component inside two nested stacks ends up eight spaces in from the outermost header.
    std::vector<std::string> children;
    for (const PlaygroundNode& child : node.children)
        children.push_back(SwiftLiteral::indent(render(child, catalog), 1));
    return header + "\n" + joined(children, "\n") + "\n}";
}

// The underscore is there because export is a C++ keyword.
PlaygroundExport export_(const PlaygroundDocument& document, const ComponentCatalog& catalog) {
    const std::string type = typeName(document.name);
    const std::u32string headerName = fnd::scalars(commentText(document.name));
    // Cutting scalars rather than bytes cannot split a UTF-8 sequence.
    const std::string shownName = fnd::encodeUtf8(headerName.substr(0, maximumHeaderScalars));
    // The rendered root is indented by eight spaces to sit inside body, and the .padding() line
    // after it continues that expression, so it applies to the whole composition. The empty last
    // entry gives the file its final line feed, since joined writes separators only between
    // entries.
    const std::vector<std::string> lines{"// " + shownName + " \u2014 generated by KV Pelyx Studio. Edit freely.",
                                         "import SwiftUI",
                                         "import DODivadKit",
                                         "",
                                         "struct " + type + ": View {",
                                         "    var body: some View {",
                                         SwiftLiteral::indent(render(document.root, catalog), 2),
                                         "            .padding()",
                                         "    }",
                                         "}",
                                         "",
                                         "#Preview {",
                                         "    " + type + "()",
                                         "}",
                                         ""};

    PlaygroundExport result;
    result.fileName = type + ".swift";
    result.source = joined(lines, "\n");
    result.dependencies = document.root.componentIDs();
    // Without components the command is empty rather than an add with no ids.
    result.installCommand = result.dependencies.empty() ? "" : "dodivad add " + joined(result.dependencies, " ");
    result.manifest = manifest(document, type, result.dependencies);
    return result;
}

}  // namespace PlaygroundCodeGenerator
