/*
 * Draws the history line and its end dot on a canvas, scaling unit points to whatever size the
 * canvas passes in.
 */
#include "DODivadData/PelyxSparkline.h"

#include "Platform/UI/Canvas.h"

ui::View PelyxSparkline::body(ui::Context&) const {
    return ui::Canvas([points = points, color = color](ui::GraphicsContext& g, ui::Size size) {
        if (points.size() < 2) return;
        constexpr double inset = 3;
        const auto at = [&](ui::Point p) {
            // One minus y puts larger values nearer the top: at height 46, y = 1 lands at 3 and y
            // = 0 at 43.
            return ui::Point{inset + p.x * (size.width - 2 * inset), inset + (1 - p.y) * (size.height - 2 * inset)};
        };
        ui::Path line;
        line.moveTo(at(points.front()));
        for (std::size_t i = 1; i < points.size(); ++i) line.lineTo(at(points[i]));
        g.stroke(
            line, color,
            ui::StrokeStyle{
                .lineWidth = 1.75, .lineCap = ui::LineCap::round, .lineJoin = ui::LineJoin::round, .miterLimit = 10});
        const ui::Point last = at(points.back());
        ui::Path dot;
        // The radius equals the inset, so a dot at x = 1 just touches the edge.
        dot.addEllipse({last.x - 3, last.y - 3, 6, 6});
        g.fill(dot, color);
    });
}
