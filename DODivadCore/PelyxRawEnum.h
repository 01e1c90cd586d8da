#pragma once

// Text raw values for the kit's enumerations.
//
// An enumeration with text raw values is an `enum class` whose cases are numbered 0, 1, 2...
// in declaration order, together with a specialisation of PelyxRawEnumTraits listing the raw
// texts in the same order. It then gets, through the templates below:
//   rawValue(value)              the case's raw text
//   fromRawValue<E>(text)        the case whose raw text equals `text` exactly, or none
//   allCases<E>                  every case in declaration order
// Raw texts compare exactly: letter case matters and nothing is trimmed.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

template <class Enum>
struct PelyxRawEnumTraits;  // specialise with: static constexpr std::array<std::string_view, N> rawValues

template <class Enum>
concept PelyxRawEnum = requires {
    PelyxRawEnumTraits<Enum>::rawValues;
};

template <PelyxRawEnum Enum>
constexpr std::string_view rawValue(Enum value) {
    return PelyxRawEnumTraits<Enum>::rawValues[static_cast<std::size_t>(value)];
}

template <PelyxRawEnum Enum>
inline constexpr auto allCases = [] {
    std::array<Enum, PelyxRawEnumTraits<Enum>::rawValues.size()> cases{};
    for (std::size_t index = 0; index < cases.size(); ++index) cases[index] = static_cast<Enum>(index);
    return cases;
}();

template <PelyxRawEnum Enum>
constexpr std::optional<Enum> fromRawValue(std::string_view text) {
    const auto& names = PelyxRawEnumTraits<Enum>::rawValues;
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (names[index] == text) return static_cast<Enum>(index);
    }
    return std::nullopt;
}
