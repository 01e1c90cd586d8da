#pragma once

// Hash helpers for the kit's value types, so that equal values hash alike.

#include <cstddef>
#include <functional>

// Mixes the hash of `value` into `seed` (boost-style combination).
template <class Value>
void pelyxHashCombine(std::size_t& seed, const Value& value) {
    seed ^= std::hash<Value>{}(value) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

// A double's hash that agrees with ==: negative zero hashes like zero.
inline std::size_t pelyxHashDouble(double value) { return std::hash<double>{}(value == 0 ? 0.0 : value); }
