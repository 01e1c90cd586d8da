/*
 * Turns a paint into a short text for dumps, with one form for each kind and only the fields that
 * kind uses.
 */
#include "Platform/UI/Paint.h"

#include <cstdio>

namespace ui {

namespace {
// Six significant digits without trailing zeros, so a stop's float location of 0.1, inexact once
// widened to double, still prints as 0.1.
std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string stopsText(const std::vector<Paint::Stop>& stops) {
    std::string text;
    for (const auto& stop : stops) {
        if (!text.empty()) text += ", ";
        text += stop.color.hex() + "@" + number(stop.location);
    }
    return text;
}
}  // namespace

std::string Paint::description() const {
    switch (kind) {
        case Kind::solid: return color.hex();
        case Kind::linearGradient:
            return "linear(" + stopsText(stops) + "; " + number(start.x) + "," + number(start.y) + " -> " +
                   number(end.x) + "," + number(end.y) + ")";
        case Kind::radialGradient:
            return "radial(" + stopsText(stops) + "; " + number(start.x) + "," + number(start.y) + " r" +
                   number(startRadius) + "-" + number(endRadius) + ")";
        case Kind::angularGradient:
            return "angular(" + stopsText(stops) + "; " + number(start.x) + "," + number(start.y) + " " +
                   number(startAngle.inDegrees()) + "-" + number(endAngle.inDegrees()) + "deg)";
        case Kind::material: {
            // Indexed by the enum's value, so the names must keep the order of Material, and a new
            // material needs its name here.
            static const char* names[] = {"ultraThin", "thin", "regular", "thick", "ultraThick", "bar"};
            return std::string("material(") + names[std::size_t(material)] + ")";
        }
    }
    // Reached only when kind holds a value outside the enum.
    return {};
}

}  // namespace ui
