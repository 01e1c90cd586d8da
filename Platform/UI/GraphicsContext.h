#pragma once

// ui::GraphicsContext: the immediate-mode drawing of a Canvas. Drawing goes into the frame's
// display list in the canvas's own coordinates (top-left origin, not mirrored in
// right-to-left layouts).

#include <functional>
#include <memory>
#include <optional>

#include "Platform/UI/AffineTransform.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Path.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/StrokeStyle.h"
#include "Platform/UI/Text.h"

namespace ui {

class DisplayList;
class TextEngine;

class GraphicsContext {
public:
    GraphicsContext(DisplayList& list, TextEngine& engine, const EnvironmentValues& environment, Size size);
    ~GraphicsContext();
    GraphicsContext(const GraphicsContext&) = delete;
    GraphicsContext& operator=(const GraphicsContext&) = delete;

    Size size() const { return size_; }
    const EnvironmentValues& environment() const { return environment_; }

    // Multiplies the opacity of later drawing.
    void setOpacity(double opacity);
    void translateBy(double x, double y);
    void scaleBy(double x, double y);
    void rotate(Angle angle);
    void concatenate(const AffineTransform& transform);
    // Later drawing shows only inside `path`.
    void clip(const Path& path, FillStyle style = {});

    void fill(const Path& path, const ShapeStyle& style, FillStyle fillStyle = {});
    void stroke(const Path& path, const ShapeStyle& style, double lineWidth = 1);
    void stroke(const Path& path, const ShapeStyle& style, const StrokeStyle& strokeStyle);
    // Text with its `anchor` point at `point`, unwrapped.
    void draw(const Text& text, Point point, UnitPoint anchor = UnitPoint::center);
    // An image (symbol or bitmap) stretched into `rect`.
    void draw(const Image& image, const Rect& rect);
    // The size text would take, unwrapped (or wrapped to `width`).
    Size measure(const Text& text, std::optional<double> width = std::nullopt);
    // Draws `body` into a layer composited with the current opacity.
    void drawLayer(const std::function<void(GraphicsContext&)>& body);

private:
    void applyState();
    DisplayList& list_;
    TextEngine& engine_;
    const EnvironmentValues& environment_;
    Size size_;
    AffineTransform transform_;
    double opacity_ = 1;
    int pushedClips_ = 0;
    bool isTransformPushed_ = false;
};

}  // namespace ui
