/*
 * Writes a window's element tree as indented text, walking depth first into one string: the main
 * root's tree, then the root of each presentation's layer under its own "Layer" heading.
 */
#include "Platform/UI/internal/LayoutDump.h"

#include <cmath>
#include <cstdio>

#include "Platform/UI/Extension/PresentationElement.h"
#include "Platform/UI/internal/WindowState.h"

namespace ui::detail {

std::string dumpNumber(double value) {
    char text[32];
    // Magnitudes below 1e-9 print as plain 0, so a rounding residue such as -3e-17 shows neither
    // an exponent nor a minus sign.
    std::snprintf(text, sizeof text, "%g", std::abs(value) < 1e-9 ? 0.0 : value);
    return text;
}

std::string dumpFrame(const Rect& frame) {
    return "(" + dumpNumber(frame.x()) + ", " + dumpNumber(frame.y()) + ", " + dumpNumber(frame.width()) + ", " +
           dumpNumber(frame.height()) + ")";
}

namespace {

void dump(const Element& element, int depth, std::string& out) {
    int childDepth = depth;
    if (!element.isTransparent()) {
        out += std::string(std::size_t(depth) * 2, ' ') + element.dumpName() + " " + dumpFrame(element.frame()) + "\n";
        childDepth = depth + 1;
    }
    const auto* presentation = elementAs<const PresentationElement>(&element);
    // A presentation's layers are passed over here, since dumpLayout writes layer roots itself,
    // one level in under the heading.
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
