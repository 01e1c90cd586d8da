#pragma once

// ui::DisplayList: a frame as a flat list of drawing operations, which the renderer replays
// in order. Push operations (transform, clip, layer) apply until their matching Pop. Paths
// and frames are in the current coordinates (window points under the pushed transforms);
// colours are resolved sRGB. Tests compare lists, or their `dump()` text.
//
//   transform(translate 10,20)
//     fill rect(0,0,100,40) #FF3B30FF
//     text "Save" at 8,12
//   pop

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Platform/UI/AffineTransform.h"
#include "Platform/UI/Bitmap.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Paint.h"
#include "Platform/UI/Path.h"
#include "Platform/UI/StrokeStyle.h"
#include "Platform/UI/SymbolRenderingMode.h"
#include "Platform/UI/TextEngine.h"

namespace ui {

enum class ColorScheme : std::uint8_t;
enum class GlassVariant : std::uint8_t;
enum class GlassEffectTransition : std::uint8_t;
enum class SymbolEffect : std::uint8_t;

namespace display {

struct Shadow {
    ResolvedColor color;
    double radius = 0;
    double x = 0;
    double y = 0;
    friend bool operator==(const Shadow&, const Shadow&) = default;
};

// Multiplies the current transform until the matching Pop.
struct PushTransform {
    AffineTransform transform;
    friend bool operator==(const PushTransform&, const PushTransform&) = default;
};

// Intersects the clip with a path until the matching Pop.
struct PushClip {
    Path path;
    bool isEvenOdd = false;
    bool isAntialiased = true;
    friend bool operator==(const PushClip&, const PushClip&) = default;
};

// Draws everything until the matching Pop into a layer, then composites it with these
// effects (opacity, blur, colour adjustment, shadow cast by the layer's content).
struct PushLayer {
    double opacity = 1;
    double blurRadius = 0;
    std::optional<Shadow> shadow;
    double saturation = 1;  // 0: greys, 1: unchanged
    double brightness = 0;  // added to every colour component, -1...1
    friend bool operator==(const PushLayer&, const PushLayer&) = default;
};

struct Pop {
    friend bool operator==(const Pop&, const Pop&) = default;
};

struct FillPath {
    Path path;
    Paint paint;
    FillStyle style;
    friend bool operator==(const FillPath&, const FillPath&) = default;
};

struct StrokePath {
    Path path;
    Paint paint;
    StrokeStyle style;
    friend bool operator==(const StrokePath&, const StrokePath&) = default;
};

// A laid-out paragraph with its top-left corner at `origin`; run colours are in the layout's
// request.
struct DrawText {
    std::shared_ptr<const TextLayout> layout;
    Point origin;
    friend bool operator==(const DrawText& a, const DrawText& b) {
        return a.origin == b.origin &&
               (a.layout == b.layout || (a.layout && b.layout && a.layout->request == b.layout->request));
    }
};

// A system symbol by name in `frame`, drawn with `font` (size and weight) in `primary` (and
// `secondary` for hierarchical and palette rendering).
struct DrawSymbol {
    std::string name;
    Rect frame;
    ResolvedFont font;
    Paint primary;
    std::optional<Paint> secondary;
    SymbolRenderingMode renderingMode{};
    bool isMirrored = false;  // flipped horizontally (directional symbols in right-to-left)
    std::optional<double> variableValue;
    std::optional<SymbolEffect> effect;
    double effectPhase = 0;  // 0...1 through the effect's cycle
    friend bool operator==(const DrawSymbol&, const DrawSymbol&) = default;
};

// A bitmap stretched into `frame`; a template bitmap is a mask filled with `tint`.
struct DrawBitmap {
    std::shared_ptr<const Bitmap> bitmap;
    Rect frame;
    std::optional<Paint> tint;
    friend bool operator==(const DrawBitmap&, const DrawBitmap&) = default;
};

// A glass shape: the renderer blurs and lifts what is already drawn beneath `shape`, tints
// it and draws the rim. Shapes with the same non-zero container id closer than
// `containerSpacing` merge.
struct GlassRegion {
    Path shape;
    GlassVariant variant{};
    std::optional<ResolvedColor> tint;
    bool isInteractive = false;
    bool isHovered = false;
    bool isPressed = false;
    ColorScheme colorScheme{};
    std::uint64_t containerId = 0;
    double containerSpacing = 0;
    std::string glassId;  // for morphing between frames; empty when none
    // How a shape with a glass id appears and leaves in its container.
    GlassEffectTransition transition{};
    friend bool operator==(const GlassRegion&, const GlassRegion&) = default;
};

// The keyboard focus ring around the focused view.
struct FocusRing {
    Path shape;
    ResolvedColor color;
    double width = 3;
    friend bool operator==(const FocusRing&, const FocusRing&) = default;
};

using Operation = std::variant<PushTransform, PushClip, PushLayer, Pop, FillPath, StrokePath, DrawText, DrawSymbol,
                               DrawBitmap, GlassRegion, FocusRing>;

}  // namespace display

class DisplayList {
public:
    std::vector<display::Operation> operations;

    void append(display::Operation operation) { operations.push_back(std::move(operation)); }
    std::size_t size() const { return operations.size(); }
    bool isEmpty() const { return operations.empty(); }
    // The operations of type Op, in order (for tests).
    template <class Op>
    std::vector<const Op*> all() const {
        std::vector<const Op*> found;
        for (const auto& operation : operations)
            if (const auto* op = std::get_if<Op>(&operation)) found.push_back(op);
        return found;
    }
    // One operation per line, pushes indented.
    std::string dump() const;
    friend bool operator==(const DisplayList&, const DisplayList&) = default;
};

}  // namespace ui
