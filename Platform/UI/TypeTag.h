#pragma once

// A unique, constant tag per C++ type: the cheap type identity of views, modifiers,
// environment keys and state slots (a pointer comparison, no RTTI lookups on hot paths).

#include <string>
#include <typeinfo>

namespace ui {

struct TypeTag {
    const std::type_info& (*info)();

    // The readable type name, for dumps and diagnostics.
    std::string name() const;
};

namespace detail {
template <class T>
const std::type_info& typeInfoOf() {
    return typeid(T);
}
}  // namespace detail

// The tag of T; the same address in every translation unit.
template <class T>
inline constexpr TypeTag typeTag{&detail::typeInfoOf<T>};

}  // namespace ui
