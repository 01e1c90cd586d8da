#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "DODivadThemes/PelyxTheme.h"
#include "DODivadThemes/PelyxThemeError.h"
#include "Platform/Foundation/Result.h"

// Reads theme files from untrusted bytes and writes themes back as JSON. Pure functions,
// safe from any thread; every failure is a PelyxThemeError, never a partial theme.
namespace PelyxThemeCodec {

// Largest accepted file: 256 KiB (exactly this many bytes pass).
inline constexpr std::size_t maximumBytes = 262144;
// Deepest accepted nesting of JSON containers ({} and [] count 1; a normal theme file is 2).
inline constexpr std::size_t maximumDepth = 6;
// The schema version written, and the newest one read.
inline constexpr std::int64_t currentSchemaVersion = 1;

// Reads a theme file, in this order: the size limit; JSON syntax (UTF-8, an object or array
// at the top); an object at the top; the depth limit; the schema version (a file without
// one that holds `colors` is schema 0 and is upgraded: `colors` fills missing palettes and
// `cornerRadius` r missing radii as r/2, r, 1.5r, 2r; a newer schema is refused); lenient
// decoding; then the validator, whose errors (not its warnings) refuse the theme; last, the
// size limit again on the theme as encode() writes it (tooLargeOnceSaved, with that size), so
// that any theme read can be written back and read again.
fnd::Result<PelyxTheme, PelyxThemeError> decode(std::string_view bytes);

// Pretty-printed JSON with sorted keys and unescaped slashes, every member written. Does not
// validate. Fails with malformed("the theme could not be encoded.") only when a number is
// not finite.
fnd::Result<std::string, PelyxThemeError> encode(const PelyxTheme& theme);

}  // namespace PelyxThemeCodec
