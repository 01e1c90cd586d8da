/*
 * Supplies the parts of lenient JSON reading that are not templates: the object check, the text
 * for an unknown enumeration value, and the readers for plain fields.
 */
#include "DODivadCore/PelyxJsonCoding.h"

#include "Platform/Foundation/Unicode.h"

bool pelyxRequireObject(const fnd::JsonDecoder::Node& node) {
    if (node.value().isObject()) return true;
    node.fail(fnd::DecodingError{fnd::DecodingError::Kind::typeMismatch, node.codingPath(), "",
                                 std::string("Expected to decode an object but found ") +
                                     fnd::JsonValue::describe(node.value().type()) + " instead."});
    return false;
}

std::string pelyxUnknownRawValueMessage(std::string_view text, std::span<const std::string_view> rawValues) {
    // Quotes at most 48 graphemes, so a long input keeps the message short and no visible
    // character is split.
    std::string message = "Unknown value \"" + fnd::graphemePrefix(text, 48) + "\"; expected ";
    for (std::size_t index = 0; index < rawValues.size(); ++index) {
        // Three names join as "a, b or c": index 1 gets the comma and index 2, the last, gets
        // "or".
        if (index > 0) message += index + 1 == rawValues.size() ? " or " : ", ";
        message += rawValues[index];
    }
    return message + ".";
}

void pelyxDecodeIfPresent(const fnd::JsonDecoder::Node& node, std::string_view key, double& field) {
    if (const auto value = node.optionalNumber(key)) field = *value;
}

void pelyxDecodeIfPresent(const fnd::JsonDecoder::Node& node, std::string_view key, bool& field) {
    // Tests presence, not truth: a member holding false still replaces a default of true.
    if (const auto value = node.optionalBoolean(key)) field = *value;
}

void pelyxDecodeIfPresent(const fnd::JsonDecoder::Node& node, std::string_view key, std::string& field) {
    if (const auto value = node.optionalString(key)) field = *value;
}
