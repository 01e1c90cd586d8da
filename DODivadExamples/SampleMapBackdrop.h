#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "DODivadExamples/SampleMapPalette.h"
#include "Platform/UI/Component.h"

namespace ui {
class GraphicsContext;
}  // namespace ui

// A drawn stand-in for a city map under the map components of previews and example screens:
// a street grid with building blocks, a large park with paths and a pond, a small square, a
// river, a railway, three wide streets and a curved avenue, in the theme's light or dark map
// colours. It turns by a heading and scales by a zoom about its centre, and can show a short
// caption in its lower leading corner. Deterministic: the same size, heading, zoom and theme
// always draw the same picture. One accessibility image, "Sample map placeholder".
//
//   SampleMapBackdrop(40, 1.5, std::string("Sample data · drawn map"))
class SampleMapBackdrop : public ui::Component<SampleMapBackdrop> {
public:
    // A non-finite heading draws unturned; the zoom is kept within 0.25…6 (1 when not finite).
    SampleMapBackdrop(double heading, double zoom, std::optional<std::string> caption);

    double heading() const { return heading_; }
    double zoom() const { return zoom_; }

    ui::View body(ui::Context& cx) const;

    // Draws the map into a canvas of `size` points.
    static void draw(ui::GraphicsContext& context, ui::Size size, double heading, double zoom,
                     const SampleMapPalette& palette);

    // The deterministic value (0…0.999) number `k` of the block in column `i`, row `j`.
    static double blockRandom(std::int64_t i, std::int64_t j, std::uint32_t k);

    bool operator==(const SampleMapBackdrop&) const = default;

private:
    double heading_;
    double zoom_;
    std::optional<std::string> caption_;
};
