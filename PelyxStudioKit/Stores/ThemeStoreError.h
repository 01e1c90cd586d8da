#pragma once

// Why the theme store refused a change: the id of a built-in or example theme, a theme the
// validator finds an error in, a library already holding its 200 custom themes, a theme or a
// library that would grow past what the store reads back (or a name too long in bytes), or a
// library file that could not be written (read-only or full disk, something else in the file's
// place).
// In every case the library stays as it was.

#include <array>
#include <string>
#include <string_view>

#include "DODivadCore/PelyxRawEnum.h"

enum class ThemeStoreError { builtin, invalid, full, tooLarge, write };

template <>
struct PelyxRawEnumTraits<ThemeStoreError> {
    static constexpr std::array<std::string_view, 5> rawValues{"builtin", "invalid", "full", "tooLarge", "write"};
};

// The sentence that tells the user why, in the interface language.
std::string description(ThemeStoreError error);
