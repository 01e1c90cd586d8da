#pragma once

#include <string>

// The hex reader's error: the text could not be read as a colour. Carries the caller's
// input exactly as given (untrimmed).
struct PelyxColorError {
    std::string invalidHex;

    // "Invalid colour \"<input>\": expected #RGB, #RRGGBB or #RRGGBBAA.", quoting the first
    // 32 characters of the input.
    std::string description() const;

    friend bool operator==(const PelyxColorError&, const PelyxColorError&) = default;
};
