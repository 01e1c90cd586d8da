#pragma once

// The value of type T an AnyHashable holds, for containers that keep values type-erased
// (navigation paths, tab selections) and hand them back typed.

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "Platform/UI/AnyHashable.h"

namespace ui {

template <class T>
std::optional<T> hashableValue(const AnyHashable& value) {
    if constexpr (std::is_same_v<T, AnyHashable>) {
        return value;
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        std::int64_t integer = 0;
        if (!value.integerValue(integer)) return std::nullopt;
        return static_cast<T>(integer);
    } else {
        if (const T* held = value.template as<T>()) return *held;
        return std::nullopt;
    }
}

}  // namespace ui
