/*
 * Draws each listing picture from a fixed table of shapes. When the canvas is drawn, its callback
 * looks up the subject's table and visits the shapes in order with a Painter, which turns their
 * fractions into points for the current size and fills them. Later shapes cover earlier ones, so
 * the order within a table is part of the picture, and the full-canvas background has to stay
 * first.
 */
#include "PelyxStudioKit/Descriptors/Scaffolding/ListingArtwork.h"

#include <cstdint>
#include <variant>
#include <vector>

#include "Platform/UI/Canvas.h"
#include "Platform/UI/ShapeStyle.h"

namespace listing_artwork {
namespace {

// Shapes in fractions of the canvas: x and widths of its width, y and heights of its height;
// circle radii are fractions of the height only.
struct Box {
    double x, y, width, height;
};
struct FilledRect {
    Box box;
    std::uint32_t color;
};
// x and y give the centre, not the corner of a bounding box.
struct FilledCircle {
    double x, y, radius;
    std::uint32_t color;
};
// Needs at least one point, because the painter starts its path at the first; the closing edge is
// added there and is not listed.
struct FilledPolygon {
    std::vector<ui::Point> points;
    std::uint32_t color;
};
// Windows of `columns` by `rows` equal cells of `area`, each window centred in its cell's
// width (0.56 of it) and a little below its top (0.2 down, 0.6 high).
struct WindowGrid {
    Box area;
    int columns, rows;
    std::uint32_t color;
};
using Shape = std::variant<FilledRect, FilledCircle, FilledPolygon, WindowGrid>;

// The first call builds all six tables, whichever subject it asks for; later calls only hand out
// references, which stay valid between drawings.
const std::vector<Shape>& shapes(ListingArtwork::Subject subject) {
    using Subject = ListingArtwork::Subject;
    static const std::vector<Shape> facade{
        FilledRect{{0, 0, 1, 1}, 0xCFDCE4},
        FilledCircle{0.82, 0.26, 0.13, 0xF3C892},
        FilledRect{{0.08, 0.24, 0.5, 0.76}, 0xEDE6DA},
        FilledRect{{0.58, 0.4, 0.2, 0.6}, 0xBFAF99},
        WindowGrid{{0.12, 0.3, 0.42, 0.56}, 4, 3, 0x34454E},
        WindowGrid{{0.6, 0.46, 0.16, 0.4}, 2, 2, 0x4A4138},
    };
    static const std::vector<Shape> coast{
        FilledRect{{0, 0, 1, 1}, 0xDDE7EA},
        FilledCircle{0.26, 0.3, 0.12, 0xF4CD95},
        FilledRect{{0, 0.52, 1, 0.48}, 0x3F6E80},
        FilledPolygon{{{0.46, 1}, {0.7, 0.36}, {1, 0.3}, {1, 1}}, 0x2F4B3D},
        FilledRect{{0.78, 0.2, 0.045, 0.16}, 0xF2EEE6},
        FilledRect{{0, 0.86, 0.5, 0.14}, 0xE7D7B8},
    };
    // The house comes last and reaches down to 0.66, below the front hill's ridge at that place
    // (0.62 to about 0.65), so no gap shows under it.
    static const std::vector<Shape> hills{
        FilledRect{{0, 0, 1, 1}, 0xE8E1D4},
        FilledCircle{0.7, 0.3, 0.14, 0xD9825B},
        FilledPolygon{{{0, 0.62}, {0.34, 0.34}, {0.62, 0.6}, {0.84, 0.44}, {1, 0.56}, {1, 1}, {0, 1}}, 0x8FA596},
        FilledPolygon{{{0, 0.8}, {0.5, 0.62}, {1, 0.84}, {1, 1}, {0, 1}}, 0x3E5A4B},
        FilledRect{{0.44, 0.56, 0.12, 0.1}, 0xF2EEE6},
    };
    // The strip at 0.265 has the wall's colour and runs down the middle of the window (0.1 to
    // 0.44, middle 0.27), splitting it into two panes. The lamp's circle is centred at 0.786, the
    // middle of its 0.012-wide stand.
    static const std::vector<Shape> interior{
        FilledRect{{0, 0, 1, 1}, 0xE9E0D3},
        FilledRect{{0, 0.74, 1, 0.26}, 0xB38E6C},
        FilledRect{{0.1, 0.14, 0.34, 0.42}, 0xC3DAE8},
        FilledRect{{0.265, 0.14, 0.01, 0.42}, 0xE9E0D3},
        FilledRect{{0.5, 0.52, 0.4, 0.26}, 0x3D5C45},
        FilledRect{{0.5, 0.44, 0.4, 0.1}, 0x4C7155},
        FilledRect{{0.78, 0.12, 0.012, 0.34}, 0x34454E},
        FilledCircle{0.786, 0.14, 0.07, 0xF0C27B},
    };
    static const std::vector<Shape> tower{
        FilledRect{{0, 0, 1, 1}, 0xD5DEE6},
        FilledRect{{0.36, 0.08, 0.24, 0.92}, 0x2F3E46},
        WindowGrid{{0.38, 0.12, 0.2, 0.76}, 3, 6, 0xE9C46A},
        FilledRect{{0.06, 0.5, 0.26, 0.5}, 0xC9B8A0},
        FilledRect{{0.64, 0.38, 0.3, 0.62}, 0xE4DCCD},
        WindowGrid{{0.66, 0.44, 0.26, 0.44}, 3, 3, 0x52646E},
    };
    static const std::vector<Shape> courtyard{
        FilledRect{{0, 0, 1, 1}, 0xE3D3BF},
        FilledRect{{0, 0, 1, 0.2}, 0xC9D9E2},
        FilledRect{{0.1, 0.2, 0.8, 0.62}, 0xC9744F},
        WindowGrid{{0.14, 0.26, 0.72, 0.4}, 5, 2, 0xF3EDE2},
        FilledRect{{0.44, 0.56, 0.12, 0.26}, 0x3A2E28},
        FilledCircle{0.2, 0.8, 0.12, 0x47634E},
        FilledCircle{0.82, 0.78, 0.1, 0x567A5E},
    };
    switch (subject) {
        case Subject::facade: return facade;
        case Subject::coast: return coast;
        case Subject::hills: return hills;
        case Subject::interior: return interior;
        case Subject::tower: return tower;
        case Subject::courtyard: return courtyard;
    }
    // Reached only by a value that is none of the enumerators, such as one cast from an arbitrary
    // int.
    return facade;
}

// The visitor for one drawing, with one overload for each alternative of Shape; std::visit does
// not compile if a new kind of shape has none. It refers to the graphics context without owning
// it, so it must not outlive the canvas callback.
struct Painter {
    ui::GraphicsContext& graphics;
    ui::Size size;

    ui::Rect scaled(const Box& box) const {
        return {box.x * size.width, box.y * size.height, box.width * size.width, box.height * size.height};
    }
    void fill(const ui::Path& path, std::uint32_t color) const { graphics.fill(path, ui::Color::fromHex(color)); }

    void operator()(const FilledRect& rect) const { fill(ui::Path(scaled(rect.box)), rect.color); }
    void operator()(const FilledCircle& circle) const {
        // Both axes use the radius taken from the height, which keeps the circle round on any
        // canvas. On 200 by 100 points the facade's sun has radius 13 and its centre at (164, 26),
        // so its bounding square starts at (151, 13) with sides of 26.
        const double radius = circle.radius * size.height;
        ui::Path path;
        path.addEllipse({circle.x * size.width - radius, circle.y * size.height - radius, 2 * radius, 2 * radius});
        fill(path, circle.color);
    }
    void operator()(const FilledPolygon& polygon) const {
        ui::Path path;
        path.moveTo({polygon.points.front().x * size.width, polygon.points.front().y * size.height});
        for (std::size_t index = 1; index < polygon.points.size(); ++index)
            path.lineTo({polygon.points[index].x * size.width, polygon.points[index].y * size.height});
        path.closeSubpath();
        fill(path, polygon.color);
    }
    void operator()(const WindowGrid& grid) const {
        // The side gap of 0.22 is half of what a 0.56-wide window leaves free. On a 400 by 300
        // canvas the facade's first grid covers 168 by 168 points from (48, 90); its 4 by 3 cells
        // are 42 by 56, so the first window starts at (57.24, 101.2) and measures 23.52 by 33.6.
        const ui::Rect area = scaled(grid.area);
        const double cellWidth = area.width() / grid.columns;
        const double cellHeight = area.height() / grid.rows;
        for (int row = 0; row < grid.rows; ++row) {
            for (int column = 0; column < grid.columns; ++column)
                fill(ui::Path({area.minX() + column * cellWidth + 0.22 * cellWidth,
                               area.minY() + row * cellHeight + 0.2 * cellHeight, 0.56 * cellWidth, 0.6 * cellHeight}),
                     grid.color);
        }
    }
};

}  // namespace
}  // namespace listing_artwork

std::optional<ListingArtwork::Subject> ListingArtwork::fromRawValue(int rawValue) {
    // The negative test comes before the conversion to size_t, which would turn -1 into a huge
    // index. Indexing gives the right subject only while allSubjects lists the enumerators in
    // their declared order.
    if (rawValue < 0 || rawValue >= static_cast<int>(allSubjects.size())) return std::nullopt;
    return allSubjects[static_cast<std::size_t>(rawValue)];
}

ui::View ListingArtwork::body(ui::Context&) const {
    using namespace listing_artwork;
    // The subject is captured by value, so the callback does not depend on this component still
    // existing when the canvas runs it.
    return ui::Canvas([subject = subject](ui::GraphicsContext& graphics, ui::Size size) {
               const Painter painter{graphics, size};
               for (const Shape& shape : shapes(subject)) std::visit(painter, shape);
           })
        .accessibilityHidden(true);
}
