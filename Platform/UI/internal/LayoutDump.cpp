#include "Platform/UI/internal/LayoutDump.h"

#include <cstdio>

#include "Platform/UI/Extension/PresentationElement.h"
#include "Platform/UI/internal/WindowState.h"

namespace ui::detail {

namespace {

std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", std::abs(value) < 1e-9 ? 0.0 : value);
    return text;
}

void dump(const Element& element, int depth, std::string& out) {
    int childDepth = depth;
    if (!element.isTransparent()) {
        const Rect& f = element.frame();
        out += std::string(std::size_t(depth) * 2, ' ') + element.dumpName() + " (" + number(f.x()) + ", " +
               number(f.y()) + ", " + number(f.width()) + ", " + number(f.height()) + ")\n";
        childDepth = depth + 1;
    }
    const auto* presentation = elementAs<const PresentationElement>(&element);
    for (const auto& child : element.children())
        if (child && !(presentation && presentation->isLayer(child.get()))) dump(*child, childDepth, out);
}

}  // namespace

std::string dumpLayout(WindowState& window) {
    window.settleMoves();
    std::string out;
    if (window.root) dump(*window.root, 0, out);
    for (PresentationElement* presentation : window.presentations) {
        out += "Layer\n";
        if (Element* root = presentation->layerRoot()) dump(*root, 1, out);
    }
    return out;
}

}  // namespace ui::detail
