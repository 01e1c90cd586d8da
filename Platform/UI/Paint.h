#pragma once

// A shape style resolved for one environment and one set of bounds: a solid colour, a
// gradient with absolute geometry, or a backdrop material. Display-list operations carry it.

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/UI/Angle.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/ResolvedColor.h"

namespace ui {

// Backdrop materials, thinnest (most see-through) to thickest.
enum class Material : std::uint8_t { ultraThin, thin, regular, thick, ultraThick, bar };

struct Paint {
    enum class Kind : std::uint8_t { solid, linearGradient, radialGradient, angularGradient, material };
    struct Stop {
        ResolvedColor color;
        float location = 0;
        friend bool operator==(const Stop&, const Stop&) = default;
    };

    Kind kind = Kind::solid;
    ResolvedColor color;      // solid; for materials, the tint laid over the blurred backdrop
    std::vector<Stop> stops;  // gradients
    Point start, end;         // linear: the gradient line; radial and angular: start is the centre
    double startRadius = 0, endRadius = 0;
    Angle startAngle, endAngle;
    Material material = Material::regular;

    static Paint solid(ResolvedColor color) {
        Paint paint;
        paint.color = color;
        return paint;
    }
    bool isClear() const { return kind == Kind::solid && color.opacity == 0; }
    friend bool operator==(const Paint&, const Paint&) = default;
    // For dumps: "#RRGGBBAA", "linear(#..@0, #..@1; x,y -> x,y)", "material(regular)".
    std::string description() const;
};

}  // namespace ui
