#pragma once

// fnd::Uuid: a universally unique identifier.

#include <array>
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace fnd {

// A 128-bit identifier. random() makes a version 4 (random) identifier from the system's
// secure random source. Text is upper-case 8-4-4-4-12 hex ("E621E1F8-C36C-495A-93FC-
// 0C247A3E6E5F"); parse() also accepts lower case and refuses anything else (no braces, no
// missing or extra dashes, no spaces). Usable as a map key.
class Uuid {
public:
    constexpr Uuid() = default;  // all zero
    explicit constexpr Uuid(std::array<std::uint8_t, 16> bytes) : bytes_(bytes) {}

    static Uuid random();
    static std::optional<Uuid> parse(std::string_view text);

    std::string string() const;
    const std::array<std::uint8_t, 16>& bytes() const noexcept { return bytes_; }
    int version() const noexcept { return bytes_[6] >> 4; }

    friend auto operator<=>(const Uuid&, const Uuid&) = default;

private:
    std::array<std::uint8_t, 16> bytes_{};
};

}  // namespace fnd

template <>
struct std::hash<fnd::Uuid> {
    std::size_t operator()(const fnd::Uuid& uuid) const noexcept;
};
