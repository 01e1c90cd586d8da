#pragma once

#include <functional>
#include <string>

// The one button a toast may carry: a caption shown verbatim (not looked up as a text key)
// and what pressing it does. The handler runs on the main thread, after the toast has left
// its centre.
struct PelyxToastAction {
    std::string title;
    std::function<void()> handler;

    PelyxToastAction(std::string title, std::function<void()> handler)
        : title(std::move(title)), handler(std::move(handler)) {}
};
