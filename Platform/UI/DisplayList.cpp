/*
 * Writes a display list as text, one line per operation. `dump()` visits the operations in order
 * with a single `Dumper`, which gathers the output and tracks nesting: a push prints its line and
 * then indents what follows, a pop steps back out. The text is a summary, leaving out fields such
 * as fill style, symbol font and ring width, so two lists that differ can still dump alike.
 */
#include "Platform/UI/DisplayList.h"

#include <cstdio>

#include "Platform/UI/Color.h"
#include "Platform/UI/Glass.h"

namespace ui {

namespace {

// Magnitudes under 1e-9 become 0, so rounding residue such as 1e-17, or a negative zero, can't
// make otherwise equal dumps differ.
std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", std::abs(value) < 1e-9 ? 0.0 : value);
    return text;
}

std::string rect(const Rect& r) {
    return number(r.x()) + "," + number(r.y()) + "," + number(r.width()) + "," + number(r.height());
}

std::string transform(const AffineTransform& t) {
    if (t.isTranslation()) return "translate " + number(t.tx) + "," + number(t.ty);
    return "matrix " + number(t.a) + " " + number(t.b) + " " + number(t.c) + " " + number(t.d) + " " + number(t.tx) +
           " " + number(t.ty);
}

std::string textOf(const TextLayout& layout) {
    std::string text;
    for (const auto& line : layout.lines) {
        // The break is written as a backslash and an "n", not as a real newline, which keeps the
        // operation on one line of the dump.
        if (!text.empty()) text += "\\n";
        for (const auto& run : line.runs) text += run.text;
    }
    return text;
}

struct Dumper {
    std::string out;
    int depth = 0;

    void line(const std::string& text) { out += std::string(std::size_t(depth) * 2, ' ') + text + "\n"; }

    void operator()(const display::PushTransform& op) {
        line("transform(" + transform(op.transform) + ")");
        ++depth;
    }
    void operator()(const display::PushClip& op) {
        line("clip " + op.path.description() + (op.isEvenOdd ? " evenOdd" : ""));
        ++depth;
    }
    void operator()(const display::PushLayer& op) {
        std::string text = "layer";
        // Only effects that differ from the `PushLayer` defaults are written, so a layer without
        // any prints just "layer".
        if (op.opacity != 1) text += " opacity " + number(op.opacity);
        if (op.blurRadius > 0) text += " blur " + number(op.blurRadius);
        if (op.saturation != 1) text += " saturation " + number(op.saturation);
        if (op.brightness != 0) text += " brightness " + number(op.brightness);
        if (op.shadow)
            text += " shadow " + op.shadow->color.hex() + " r" + number(op.shadow->radius) + " " +
                    number(op.shadow->x) + "," + number(op.shadow->y);
        line(text);
        ++depth;
    }
    void operator()(const display::Pop&) {
        // Stepping out before printing lines "pop" up with its push. An unmatched pop stays at
        // depth 0, since a negative depth would become a huge count in `line()`.
        if (depth > 0) --depth;
        line("pop");
    }
    void operator()(const display::FillPath& op) {
        line("fill " + op.path.description() + " " + op.paint.description());
    }
    void operator()(const display::StrokePath& op) {
        line("stroke " + op.path.description() + " " + op.paint.description() + " width " + number(op.style.lineWidth));
    }
    void operator()(const display::DrawText& op) {
        line("text \"" + (op.layout ? textOf(*op.layout) : std::string()) + "\" at " + number(op.origin.x) + "," +
             number(op.origin.y));
    }
    void operator()(const display::DrawSymbol& op) {
        line("symbol " + op.name + " " + rect(op.frame) + " " + op.primary.description() +
             (op.isMirrored ? " mirrored" : ""));
    }
    void operator()(const display::DrawBitmap& op) {
        line("bitmap " +
             (op.bitmap ? std::to_string(op.bitmap->width) + "x" + std::to_string(op.bitmap->height)
                        : std::string("none")) +
             " " + rect(op.frame));
    }
    void operator()(const display::GlassRegion& op) {
        // Indexed by the enum's numeric value, so the order here must follow the declaration of
        // `GlassVariant`; the same goes for `transitions` below.
        static const char* variants[] = {"regular", "clear", "identity"};
        std::string text = std::string("glass ") + variants[std::size_t(op.variant)] + " " + op.shape.description();
        if (op.tint) text += " tint " + op.tint->hex();
        if (op.isInteractive) text += " interactive";
        if (op.isHovered) text += " hovered";
        if (op.isPressed) text += " pressed";
        if (op.containerId) text += " container(" + number(op.containerSpacing) + ")";
        if (!op.glassId.empty()) {
            static const char* transitions[] = {"matchedGeometry", "materialize", "identity"};
            text += " id " + op.glassId + " " + transitions[std::size_t(op.transition)];
        }
        line(text);
    }
    void operator()(const display::FocusRing& op) { line("focusRing " + op.shape.description()); }
};

}  // namespace

std::string DisplayList::dump() const {
    Dumper dumper;
    // The visitor is passed as an lvalue, so indentation and text carry over between operations. A
    // new alternative in `display::Operation` needs its own overload in `Dumper`.
    for (const auto& operation : operations) std::visit(dumper, operation);
    return dumper.out;
}

}  // namespace ui
