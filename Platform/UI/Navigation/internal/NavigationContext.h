#pragma once

// What a navigation stack offers the links inside it: pushing a value or a view.

#include <functional>
#include <memory>

#include "Platform/UI/AnyHashable.h"
#include "Platform/UI/View.h"

namespace ui::navigation {

struct NavigationContext {
    std::function<void(const AnyHashable&)> push;
    std::function<void(const View&)> pushView;
};

struct NavigationContextKey {
    using Value = std::shared_ptr<const NavigationContext>;
    static Value defaultValue() { return nullptr; }
};

}  // namespace ui::navigation
