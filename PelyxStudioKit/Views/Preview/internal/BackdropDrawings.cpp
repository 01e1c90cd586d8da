/*
 * Paints the backdrops with filled and stroked paths, back to front, so later shapes cover earlier
 * ones. Positions are mostly fractions of the canvas size, which lets the drawings stretch with
 * the frame; the checkerboard uses a fixed cell instead. Nothing is kept between calls.
 */
#include "PelyxStudioKit/Views/Preview/internal/BackdropDrawings.h"

#include <algorithm>
#include <cmath>

#include "Platform/UI/Path.h"
#include "Platform/UI/ShapeStyle.h"

namespace {

ui::Path rectangle(double x, double y, double width, double height) { return ui::Path(ui::Rect(x, y, width, height)); }

// x and y are the top left corner of the box around the circle, not its centre.
ui::Path circle(double x, double y, double diameter) {
    ui::Path path;
    path.addEllipse(ui::Rect(x, y, diameter, diameter));
    return path;
}

}  // namespace

void BackdropDrawings::colourStage(ui::GraphicsContext& context, ui::Size size, const StageColors& colors) {
    const double width = size.width;
    const double height = size.height;
    context.fill(rectangle(0, 0, width, height), colors.background);

    ui::Path lines;
    for (double y = 14; y < 0.46 * height; y += 9) {
        lines.moveTo({0, y});
        lines.lineTo({0.42 * width, y});
    }
    if (!lines.isEmpty()) context.stroke(lines, colors.textPrimary.opacity(0.16), 1);

    context.fill(rectangle(0.62 * width, 0, 0.2 * width, height), colors.primary);
    // Half the longer side, so the disc stays large in wide and tall frames alike. For 400 by 300
    // the radius is 200 and the box starts at (-70, 110), which puts the centre at (130, 310),
    // just below the bottom edge.
    const double radius = std::max(width, height) / 2;
    context.fill(circle(-0.35 * radius, height - 0.95 * radius, 2 * radius), colors.accent);
    context.fill(rectangle(0.38 * width, 0.6 * height, 0.62 * width, 0.14 * height), colors.secondary);
    // Both sides follow the width, which keeps it square at any height.
    context.fill(rectangle(0.86 * width, 0.1 * height, 0.09 * width, 0.09 * width), colors.textPrimary);
    const ui::Path disc = circle(0.46 * width, 0.12 * height, 0.12 * width);
    context.fill(disc, colors.surface);
    context.stroke(disc, colors.textPrimary.opacity(0.5), 1);
}

void BackdropDrawings::scene(ui::GraphicsContext& context, ui::Size size) {
    const double width = size.width;
    const double height = size.height;
    context.fill(rectangle(0, 0, width, height), ui::Color(0.36, 0.62, 0.84));
    context.fill(rectangle(0, 0.62 * height, width, 0.38 * height), ui::Color(0.22, 0.47, 0.33));

    ui::Path hill;
    hill.moveTo({0, 0.66 * height});
    hill.curveTo({width, 0.58 * height}, {0.3 * width, 0.36 * height}, {0.62 * width, 0.82 * height});
    hill.lineTo({width, height});
    hill.lineTo({0, height});
    hill.closeSubpath();
    context.fill(hill, ui::Color(0.16, 0.36, 0.27));

    // The sun's diameter follows the height, so it stays round in any frame.
    context.fill(circle(0.68 * width, 0.1 * height, 0.26 * height), ui::Color(0.99, 0.86, 0.42));

    // Five houses from 0.08 to 0.85 of the width, one every 0.17. Even ones start at 0.44 of the
    // height and odd ones at 0.5, and the green part of the colour rises from 0.42 to 0.66 across
    // the row.
    for (int house = 0; house < 5; ++house) {
        ui::Path path;
        path.addRoundedRect(ui::Rect((0.08 + 0.17 * house) * width, (house % 2 == 0 ? 0.44 : 0.5) * height,
                                     0.09 * width, 0.24 * height),
                            3, ui::RoundedCornerStyle::continuous);
        context.fill(path, ui::Color(0.85, 0.42 + 0.06 * house, 0.3));
    }
}

void BackdropDrawings::checkerboard(ui::GraphicsContext& context, ui::Size size) {
    // Rounding down and then including the last index covers the remainder: a width of 100 gives
    // 4, so columns 0 to 4 reach 110 points. At an exact multiple such as 88, the last column lies
    // just outside the canvas.
    const int lastRow = static_cast<int>(std::floor(size.height / checkerCell));
    const int lastColumn = static_cast<int>(std::floor(size.width / checkerCell));
    ui::Path white;
    ui::Path black;
    for (int row = 0; row <= lastRow; ++row)
        for (int column = 0; column <= lastColumn; ++column)
            ((row + column) % 2 == 0 ? white : black)
                .addRect(ui::Rect(column * checkerCell, row * checkerCell, checkerCell, checkerCell));
    context.fill(white, ui::Color::white);
    // A canvas smaller than one cell both ways has only the white cell at row 0, column 0, so the
    // black path can be empty.
    if (!black.isEmpty()) context.fill(black, ui::Color::black);
}
