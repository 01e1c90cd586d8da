#pragma once

#include <functional>
#include <string>

// A theme identifier. Making or decoding one never checks the text; isValid() is the rule
// that the validator and the theme store apply: 1 to 64 bytes of lower-case ASCII letters,
// digits and hyphens, neither beginning nor ending with a hyphen.
struct PelyxThemeID {
    std::string rawValue;

    PelyxThemeID() = default;
    PelyxThemeID(std::string text) : rawValue(std::move(text)) {}
    PelyxThemeID(const char* text) : rawValue(text) {}

    bool isValid() const;
    const std::string& description() const { return rawValue; }

    friend bool operator==(const PelyxThemeID&, const PelyxThemeID&) = default;
    friend auto operator<=>(const PelyxThemeID&, const PelyxThemeID&) = default;
};

template <>
struct std::hash<PelyxThemeID> {
    std::size_t operator()(const PelyxThemeID& identifier) const noexcept {
        return std::hash<std::string>{}(identifier.rawValue);
    }
};
