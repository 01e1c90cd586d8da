#pragma once

// Callable environment values: dismissing the current presentation or window, and opening
// a URL through the window's services (or a handler installed for a subtree).

#include <functional>
#include <string>

namespace ui {

// Dismisses the innermost presentation (sheet, popover, ...) that contains the view, or the
// window at the top level. Calling an empty action does nothing.
struct DismissAction {
    std::function<void()> action;
    void operator()() const {
        if (action) action();
    }
};

// Opens a URL; true when something handled it.
struct OpenURLAction {
    std::function<bool(const std::string&)> handler;
    bool operator()(const std::string& url) const { return handler ? handler(url) : false; }
};

}  // namespace ui
