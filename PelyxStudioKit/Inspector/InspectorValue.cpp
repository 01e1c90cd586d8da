/*
 * Holds one of six payloads in a variant and converts it to and from JSON. The position of the
 * alternative ties everything together: it is the Case, the index into caseNames and the argument
 * of payloadAs, so the four lists must keep the same order. toJson() names the case by that index,
 * and fromJson() searches the names to find the index again and decodes the payload by it.
 */
#include "PelyxStudioKit/Inspector/InspectorValue.h"

#include <array>

#include "DODivadCore/PelyxJsonCoding.h"

namespace {

// In the order of Case and of Payload's alternatives. These names are written into playground
// files, so renaming one makes values saved under the old name fail to decode.
constexpr std::array<std::string_view, 6> caseNames{"bool", "choice", "number", "text", "color", "size"};

}  // namespace

// The factories pick the alternative by position, so no implicit conversion has a say in which
// case a value gets.
InspectorValue InspectorValue::bool_(bool value) { return InspectorValue(Payload(std::in_place_index<0>, value)); }
InspectorValue InspectorValue::choice(std::string optionID) {
    return InspectorValue(Payload(std::in_place_index<1>, Choice{std::move(optionID)}));
}
InspectorValue InspectorValue::number(double value) { return InspectorValue(Payload(std::in_place_index<2>, value)); }
InspectorValue InspectorValue::text(std::string value) {
    return InspectorValue(Payload(std::in_place_index<3>, Text{std::move(value)}));
}
InspectorValue InspectorValue::color(PelyxRGBA value) { return InspectorValue(Payload(std::in_place_index<4>, value)); }
InspectorValue InspectorValue::size(PelyxControlSize value) {
    return InspectorValue(Payload(std::in_place_index<5>, value));
}

InspectorValue::Case InspectorValue::kind() const { return static_cast<Case>(payload.index()); }

std::optional<bool> InspectorValue::boolValue() const { return payloadAs<0>(); }
std::optional<double> InspectorValue::numberValue() const { return payloadAs<2>(); }
std::optional<PelyxRGBA> InspectorValue::colorValue() const { return payloadAs<4>(); }
std::optional<PelyxControlSize> InspectorValue::sizeValue() const { return payloadAs<5>(); }

// Choice and Text are separate types although both wrap a string, so the option id "a" and the
// text "a" are different values and each accessor returns none for the other.
std::optional<std::string> InspectorValue::choiceValue() const {
    const auto choice = payloadAs<1>();
    return choice ? std::optional<std::string>(choice->optionID) : std::nullopt;
}

std::optional<std::string> InspectorValue::textValue() const {
    const auto text = payloadAs<3>();
    return text ? std::optional<std::string>(text->value) : std::nullopt;
}

// Choice, text, colour and size payloads are all written as strings; only the case name tells them
// apart when they are read back.
fnd::JsonValue InspectorValue::toJson() const {
    struct Visitor {
        fnd::JsonValue operator()(bool value) const { return value; }
        fnd::JsonValue operator()(const Choice& value) const { return value.optionID; }
        fnd::JsonValue operator()(double value) const { return value; }
        fnd::JsonValue operator()(const Text& value) const { return value.value; }
        fnd::JsonValue operator()(const PelyxRGBA& value) const { return value.hexString(); }
        fnd::JsonValue operator()(PelyxControlSize value) const { return rawValue(value); }
    };
    return fnd::JsonValue::enumCase(std::string(caseNames[payload.index()]), {std::visit(Visitor{}, payload)});
}

InspectorValue InspectorValue::fromJson(const fnd::JsonDecoder::Node& node) {
    const InspectorValue fallback = bool_(false);
    if (!pelyxRequireObject(node)) return fallback;
    // Keys other than the six case names are ignored; exactly one case name must be present.
    std::size_t found = caseNames.size();
    std::size_t count = 0;
    for (std::size_t index = 0; index < caseNames.size(); ++index) {
        if (node.contains(caseNames[index])) {
            found = index;
            ++count;
        }
    }
    // An object with "bool" and "note" counts 1 and goes on with index 0; one with "bool" and
    // "text" counts 2 and fails, as does an empty object with 0.
    if (count != 1) {
        node.fail(fnd::DecodingError{fnd::DecodingError::Kind::typeMismatch,
                                     node.codingPath(),
                                     {},
                                     "Invalid number of keys found, expected one."});
        return fallback;
    }
    const fnd::JsonDecoder::Node payloadNode = node.member(caseNames[found]).member("_0");
    switch (static_cast<Case>(found)) {
        case Case::bool_: return bool_(payloadNode.boolean());
        case Case::choice: return choice(payloadNode.string());
        case Case::number: return number(payloadNode.number());
        case Case::text: return text(payloadNode.string());
        case Case::color: {
            const std::string hex = payloadNode.string();
            auto color = PelyxRGBA::fromHex(hex);
            // A string that does not parse as a colour is recorded as a failure at the payload's
            // own node, so the error points at "_0" and not at the whole value.
            if (!color) {
                payloadNode.fail(color.error().description());
                return fallback;
            }
            return InspectorValue::color(color.value());
        }
        case Case::size: return size(pelyxDecodeRawEnum<PelyxControlSize>(payloadNode));
    }
    return fallback;
}
