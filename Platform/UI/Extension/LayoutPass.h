#pragma once

// One layout of the window: a pass number (for measurement caches) and what elements need
// while measuring and placing (the text engine, evaluation for lazily built children).

#include <cstdint>

namespace ui {
class TextEngine;
}

namespace ui::detail {

class WindowState;
class Evaluation;
class Element;

class LayoutPass {
public:
    LayoutPass(WindowState& window, Evaluation& evaluation, TextEngine& textEngine, std::uint64_t id)
        : window(window), evaluation(evaluation), textEngine(textEngine), id(id) {}

    WindowState& window;
    Evaluation& evaluation;
    TextEngine& textEngine;
    const std::uint64_t id;
};

}  // namespace ui::detail
