// The JSON form of playground documents, as written to "playground.json". Reading is strict: any
// shape the writer would not produce is malformed, and the tree is validated before it is used.

#include "DODivadCore/PelyxJsonCoding.h"
#include "PelyxStudioKit/Playground/PlaygroundDocument.h"
#include "Platform/Foundation/Json.h"
#include "Platform/Foundation/Unicode.h"

namespace {

constexpr std::size_t maximumNameScalars = 80;
// Far above the nesting of the deepest valid document (about 20), and low enough that decoding
// the tree recursively cannot exhaust the stack.
constexpr std::size_t maximumJsonDepth = 64;

fnd::JsonValue encodeKind(const PlaygroundNode::Kind& kind) {
    if (const auto* stack = kind.asStack()) {
        return fnd::JsonObject{{"stack", fnd::JsonObject{{"axis", rawValue(stack->axis)},
                                                         {"spacing", rawValue(stack->spacing)},
                                                         {"alignment", rawValue(stack->alignment)}}}};
    }
    const auto* component = kind.asComponent();
    fnd::JsonObject values;
    for (const auto& [fieldID, value] : component->values) values.emplace(fieldID, value.toJson());
    return fnd::JsonObject{{"component", fnd::JsonObject{{"id", component->id}, {"values", std::move(values)}}}};
}

fnd::JsonValue encodeNode(const PlaygroundNode& node) {
    fnd::JsonArray children;
    children.reserve(node.children.size());
    for (const PlaygroundNode& child : node.children) children.push_back(encodeNode(child));
    return fnd::JsonObject{
        {"id", node.id.string()}, {"kind", encodeKind(node.kind)}, {"children", std::move(children)}};
}

// Reads the enumeration-with-payload form of a node's kind: exactly one of "stack" and
// "component" must be present; other members are ignored.
PlaygroundNode::Kind decodeKind(const fnd::JsonDecoder::Node& node) {
    const PlaygroundNode::Kind fallback = PlaygroundNode::Kind::Stack{};
    if (!pelyxRequireObject(node)) return fallback;
    const bool hasStack = node.contains("stack");
    const bool hasComponent = node.contains("component");
    if (hasStack == hasComponent) {
        node.fail("Invalid number of keys found, expected one.");
        return fallback;
    }
    if (hasStack) {
        const auto stack = node.member("stack");
        return PlaygroundNode::Kind::stack(pelyxDecodeRawEnum<PlaygroundAxis>(stack.member("axis")),
                                           pelyxDecodeRawEnum<PelyxSpacingStep>(stack.member("spacing")),
                                           pelyxDecodeRawEnum<PlaygroundAlignment>(stack.member("alignment")));
    }
    const auto component = node.member("component");
    std::string id = component.string("id");
    const auto valuesNode = component.member("values");
    InspectorValueMap values;
    if (pelyxRequireObject(valuesNode)) {
        for (const std::string& fieldID : valuesNode.keys())
            values.insert_or_assign(fieldID, InspectorValue::fromJson(valuesNode.member(fieldID)));
    }
    return PlaygroundNode::Kind::component(std::move(id), std::move(values));
}

PlaygroundNode decodeNode(const fnd::JsonDecoder::Node& node) {
    const std::string idText = node.string("id");
    auto id = fnd::Uuid::parse(idText);
    if (!id) node.member("id").fail("Attempted to decode UUID from invalid UUID string.");
    PlaygroundNode::Kind kind = decodeKind(node.member("kind"));
    std::vector<PlaygroundNode> children;
    for (const auto& child : node.member("children").elements()) children.push_back(decodeNode(child));
    return PlaygroundNode(id.value_or(fnd::Uuid()), std::move(kind), std::move(children));
}

// Control characters (every scalar below U+0020) are removed and the name is cut to 80 scalars,
// so a name can never break the one-line header of an exported file.
std::string cleanedName(std::string_view name) {
    std::u32string kept;
    for (const char32_t scalar : fnd::scalars(name)) {
        if (kept.size() == maximumNameScalars) break;
        if (scalar >= 0x20) kept += scalar;
    }
    return fnd::encodeUtf8(kept);
}

}  // namespace

fnd::JsonValue PlaygroundDocument::toJson() const {
    return fnd::JsonObject{{"schemaVersion", schemaVersion}, {"name", name}, {"root", encodeNode(root)}};
}

fnd::Result<PlaygroundDocument, PlaygroundError> PlaygroundDocument::decode(
    std::span<const std::uint8_t> bytes, const PlaygroundComponentIDs& componentIDs) {
    return decode(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), componentIDs);
}

fnd::Result<PlaygroundDocument, PlaygroundError> PlaygroundDocument::decode(
    std::string_view bytes, const PlaygroundComponentIDs& componentIDs) {
    if (bytes.size() > maximumBytes) return PlaygroundError::malformed();
    fnd::JsonReadOptions options;
    options.maximumBytes = maximumBytes;
    options.maximumDepth = maximumJsonDepth;
    const auto parsed = fnd::parseJson(bytes, options);
    if (!parsed) return PlaygroundError::malformed();

    fnd::JsonDecoder decoder(parsed.value());
    const auto top = decoder.root();
    if (!pelyxRequireObject(top)) return PlaygroundError::malformed();
    const std::int64_t version = top.integer("schemaVersion");
    std::string name = top.string("name");
    PlaygroundNode root = decodeNode(top.member("root"));
    if (decoder.failed() || version != currentSchemaVersion) return PlaygroundError::malformed();

    // Validated as read, before the document would wrap a component root into a stack.
    if (auto valid = validateTree(root, componentIDs); !valid) return valid.error();
    PlaygroundDocument document(cleanedName(name), std::move(root));
    // The studio writes the file indented: a compact file just under the limit would load, then
    // no edit of it could ever be saved.
    const auto written = fnd::writePrettyJson(document.toJson());
    if (!written || written.value().size() > maximumBytes) return PlaygroundError::malformed();
    return document;
}
