#pragma once

// A namespace for matched identities (glass effect ids, focus scopes): ids are compared only
// within the same namespace. A view gets one that stays stable for its lifetime with
// `cx.namespace_("name")`.

#include <cstdint>

namespace ui {

struct Namespace {
    std::uint64_t id = 0;

    bool isValid() const { return id != 0; }
    friend constexpr bool operator==(Namespace, Namespace) = default;
};

}  // namespace ui
