#pragma once

// ui::Image: a system symbol by name, a bitmap, or a drawing made by code. Symbols are sized by the font of the
// environment (the box the window's text engine gives for that font, scaled by the image
// scale: small 0.8, medium 1, large 1.3) and coloured with the foreground style; the display
// list records the symbol's name and the renderer maps it to a glyph. Bitmaps have their pixel
// size divided by their scale.
//
//   ui::Image::system("star.fill")
//   ui::Image::system("speaker.wave.3.fill", 0.4)          // variable value 0...1
//   ui::Image::bitmap(photo).resizable().aspectRatio(std::nullopt, ui::ContentMode::fill)
//   ui::Image::drawing({800, 600}, [](ui::GraphicsContext& g, ui::Size size) { ... }, "Harbour at dusk")
//
// A drawing has the size it is made with as its natural size; wherever it is placed it is drawn
// by calling its routine with that size, scaled to the frame, so it stays sharp at any scale
// and costs no pixels until drawn. The routine must depend only on what it captured.
//
// A symbol image is an accessibility image labelled with its name's words ("star fill")
// unless given a label; `Image::decorative` images are hidden from accessibility.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/UI/Bitmap.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/View.h"

namespace ui {

class GraphicsContext;

// Whether an image draws its own colours (original) or is a mask filled with the
// foreground style (template). Symbols are templates.
enum class TemplateRenderingMode : std::uint8_t { original, template_ };

class Image : public ViewModifiers<Image> {
public:
    static Image system(std::string name, std::optional<double> variableValue = std::nullopt);
    static Image bitmap(std::shared_ptr<const Bitmap> bitmap, double scale = 1, std::string label = {});
    static Image decorative(std::shared_ptr<const Bitmap> bitmap, double scale = 1);
    using Drawing = std::function<void(GraphicsContext&, Size)>;
    static Image drawing(Size size, Drawing draw, std::string label = {});

    // The image stretches to the frame it is given instead of keeping its natural size.
    Image resizable() const;
    Image renderingMode(TemplateRenderingMode mode) const;
    // Mirrors the image in right-to-left layouts (directional symbols do so by default).
    Image flipsForRightToLeftLayoutDirection(bool isEnabled = true) const;

    bool isSymbol() const;
    const std::string& symbolName() const;
    std::optional<double> variableValue() const;
    const std::shared_ptr<const Bitmap>& bitmapPixels() const;
    // The routine and size of a drawing (null for symbols and bitmaps).
    const std::shared_ptr<const Drawing>& drawingRoutine() const;
    Size drawingSize() const;
    double scale() const;
    bool isResizable() const;
    TemplateRenderingMode renderingModeValue() const;
    // nullopt: the default for the image (directional symbols mirror).
    std::optional<bool> mirrorsInRightToLeft() const;
    const std::string& label() const;
    bool isDecorative() const;

    operator View() const;

    struct Data;

private:
    explicit Image(std::shared_ptr<const Data> data) : data_(std::move(data)) {}
    std::shared_ptr<const Data> data_;
};

}  // namespace ui
