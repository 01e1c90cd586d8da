#pragma once

// Lenient JSON reading shared by the kit's value types: a member that is absent (or null)
// keeps the field's default, a member that is present must hold a value of the right kind.
// Failures are recorded in the node's decoder (the first one is kept), so a type's fromJson
// reads straight through and its caller checks the decoder once.

#include <span>
#include <string>
#include <string_view>

#include "DODivadCore/PelyxRawEnum.h"
#include "Platform/Foundation/JsonDecoder.h"

// Records a type mismatch unless the node holds a JSON object; true when it does.
bool pelyxRequireObject(const fnd::JsonDecoder::Node& node);

// The data-corrupted message for an enumeration text that names no case:
// Unknown value "dense"; expected compact, regular or comfortable.
std::string pelyxUnknownRawValueMessage(std::string_view text, std::span<const std::string_view> rawValues);

// The node's text as a case of the enumeration; an unknown text records a data-corrupted
// failure naming the accepted values, and gives the first case.
template <PelyxRawEnum Enum>
Enum pelyxDecodeRawEnum(const fnd::JsonDecoder::Node& node) {
    const std::string text = node.string();
    if (const auto value = fromRawValue<Enum>(text)) return *value;
    // After a type mismatch this records nothing new: the decoder keeps its first failure.
    node.fail(pelyxUnknownRawValueMessage(text, PelyxRawEnumTraits<Enum>::rawValues));
    return static_cast<Enum>(0);
}

// Reads `key` into `field` when the member is present and not null.
void pelyxDecodeIfPresent(const fnd::JsonDecoder::Node& node, std::string_view key, double& field);
void pelyxDecodeIfPresent(const fnd::JsonDecoder::Node& node, std::string_view key, bool& field);
void pelyxDecodeIfPresent(const fnd::JsonDecoder::Node& node, std::string_view key, std::string& field);

template <PelyxRawEnum Enum>
void pelyxDecodeIfPresent(const fnd::JsonDecoder::Node& node, std::string_view key, Enum& field) {
    if (const auto member = node.optionalMember(key)) field = pelyxDecodeRawEnum<Enum>(*member);
}

// Reads `key` with Value::fromJson when the member is present and not null.
template <class Value>
requires requires(const fnd::JsonDecoder::Node& node) { Value::fromJson(node); }
void pelyxDecodeIfPresent(const fnd::JsonDecoder::Node& node, std::string_view key, Value& field) {
    if (const auto member = node.optionalMember(key)) field = Value::fromJson(*member);
}
