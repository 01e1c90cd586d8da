/*
 * Keeps images as shared, unchanging data and draws them as elements. The factories fill a Data,
 * and the modifiers change a copy of it, so images sharing data do not affect one another. As a
 * view, an image becomes an ImageElement: update settles the font from the environment, sizing and
 * baseline guides measure symbols with that font, and draw emits a placeholder, symbol, bitmap or
 * drawing. Since measuring and drawing read the stored font, update has to run first, and again
 * when the environment changes.
 */
#include "Platform/UI/Image.h"

#include <algorithm>
#include <cmath>

#include "Platform/Foundation/MainActor.h"
#include "Platform/UI/Extension/AccessibilityBuilder.h"
#include "Platform/UI/Extension/LayoutPass.h"
#include "Platform/UI/Extension/RenderContext.h"
#include "Platform/UI/GraphicsContext.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/internal/ImageElement.h"
#include "Platform/UI/internal/SymbolEffectDrawing.h"
#include "Platform/UI/internal/WindowState.h"

namespace ui {

Image Image::system(std::string name, std::optional<double> variableValue) {
    auto data = std::make_shared<Data>();
    data->symbolName = std::move(name);
    // A value of 1.4 becomes 1, while an absent value stays absent and so remains distinct from 0.
    if (variableValue) data->variableValue = std::clamp(*variableValue, 0.0, 1.0);
    data->renderingMode = TemplateRenderingMode::template_;
    return Image(std::move(data));
}

Image Image::bitmap(std::shared_ptr<const Bitmap> bitmap, double scale, std::string label) {
    auto data = std::make_shared<Data>();
    data->bitmap = std::move(bitmap);
    // naturalSize divides by the scale, so zero, negative and NaN scales are replaced by 1.
    data->scale = scale > 0 ? scale : 1;
    data->label = std::move(label);
    return Image(std::move(data));
}

Image Image::decorative(std::shared_ptr<const Bitmap> bitmap, double scale) {
    Image image = Image::bitmap(std::move(bitmap), scale);
    // The data behind an Image is const, so the flag goes into a copy; the pixels stay shared
    // between both.
    auto data = std::make_shared<Data>(*image.data_);
    data->isDecorative = true;
    return Image(std::move(data));
}

Image Image::drawing(Size size, Drawing draw, std::string label) {
    auto data = std::make_shared<Data>();
    // Held by shared pointer, so the Data copies made by the modifiers share one routine instead
    // of copying its captures.
    data->drawing = std::make_shared<const Drawing>(std::move(draw));
    // Negative sides become 0, and draw leaves out a drawing that has an empty side.
    data->drawingSize = {std::max(0.0, size.width), std::max(0.0, size.height)};
    data->label = std::move(label);
    return Image(std::move(data));
}

Image Image::resizable() const {
    auto data = std::make_shared<Data>(*data_);
    data->isResizable = true;
    return Image(std::move(data));
}

Image Image::renderingMode(TemplateRenderingMode mode) const {
    auto data = std::make_shared<Data>(*data_);
    data->renderingMode = mode;
    return Image(std::move(data));
}

Image Image::flipsForRightToLeftLayoutDirection(bool isEnabled) const {
    auto data = std::make_shared<Data>(*data_);
    data->mirrorsInRightToLeft = isEnabled;
    return Image(std::move(data));
}

// The name alone decides. An image made by system() with an empty name is neither symbol, bitmap
// nor drawing, and its natural size is zero.
bool Image::isSymbol() const { return !data_->symbolName.empty(); }
const std::string& Image::symbolName() const { return data_->symbolName; }
std::optional<double> Image::variableValue() const { return data_->variableValue; }
const std::shared_ptr<const Bitmap>& Image::bitmapPixels() const { return data_->bitmap; }
const std::shared_ptr<const Image::Drawing>& Image::drawingRoutine() const { return data_->drawing; }
Size Image::drawingSize() const { return data_->drawingSize; }
double Image::scale() const { return data_->scale; }
bool Image::isResizable() const { return data_->isResizable; }
TemplateRenderingMode Image::renderingModeValue() const { return data_->renderingMode; }
std::optional<bool> Image::mirrorsInRightToLeft() const { return data_->mirrorsInRightToLeft; }
const std::string& Image::label() const { return data_->label; }
bool Image::isDecorative() const { return data_->isDecorative; }

Image::operator View() const { return detail::ImageElement::make(*this); }

namespace detail {

// Decides mirroring for symbols whose image leaves the choice open. "forward" or "backward" counts
// anywhere in the name; the listed names count only at its start.
bool isDirectionalSymbol(const std::string& name) {
    if (name.find("forward") != std::string::npos || name.find("backward") != std::string::npos) return true;
    // Symbols that point along, or are laid out in, the reading order (and their variants).
    static const char* const directional[] = {
        "arrow.left",
        "arrow.right",
        "arrow.down.right",
        "arrow.up.right",
        "bubble.left",
        "chevron.left",
        "chevron.right",
        "doc.text",
        "exclamationmark.bubble",
        "figure.walk",
        "line.3.horizontal.decrease",
        "list.bullet",
        "note.text",
        "paperplane",
        "pencil.line",
        "sidebar.left",
        "sidebar.trailing",
        "square.and.pencil",
        "text.alignleft",
        "text.bubble",
    };
    for (const char* base : directional) {
        const std::size_t length = std::char_traits<char>::length(base);
        // The listed name must end where the symbol's name ends or at a dot: "chevron.left.circle"
        // matches, "chevron.leftover" does not. A name shorter than the entry already fails the
        // compare, so name[length] is read only when the name is longer.
        if (name.compare(0, length, base) == 0 && (name.size() == length || name[length] == '.')) return true;
    }
    return false;
}

std::string symbolWords(const std::string& name) {
    std::string words = name;
    std::replace(words.begin(), words.end(), '.', ' ');
    return words;
}

namespace {
double imageScaleFactor(ImageScale scale) {
    switch (scale) {
        case ImageScale::small: return 0.8;
        case ImageScale::medium: return 1.0;
        case ImageScale::large: return 1.3;
    }
    return 1.0;
}
}  // namespace

// The order matters: the font is resolved for the type size first, then an environment weight
// replaces its weight, and last the image scale multiplies the resolved size. A 20-point font at
// large scale becomes 26 points.
void ImageElement::update(Evaluation&) {
    const auto& platform = environment().platform();
    const Font& font = platform.font ? *platform.font : Font::body;
    font_ = font.resolve(platform.dynamicTypeSize);
    if (platform.fontWeight) font_.weight = numericWeight(*platform.fontWeight);
    font_.pointSize *= imageScaleFactor(platform.imageScale);
}

// The size before any stretching, in points: a bitmap 300 pixels wide at scale 2 is 150 wide.
Size ImageElement::naturalSize(TextEngine& engine) {
    const Image& image = data();
    if (image.isSymbol()) return engine.symbolMetrics(font_).size;
    if (const auto& bitmap = image.bitmapPixels())
        return {bitmap->width / image.scale(), bitmap->height / image.scale()};
    if (image.drawingRoutine()) return image.drawingSize();
    return {0, 0};
}

Size ImageElement::computeSize(const ProposedSize& proposal, LayoutPass& pass) {
    const Size natural = naturalSize(pass.textEngine);
    if (!data().isResizable()) return natural;
    // Natural sides stand in where the proposal leaves a side open, so a resizable image offered
    // only a width keeps its natural height. The aspect ratio is not kept here.
    return proposal.replacingUnspecified(natural);
}

std::optional<double> ImageElement::explicitGuide(const AlignmentKey& key, Size size, LayoutPass& pass) {
    if (!data().isSymbol()) return std::nullopt;
    // Keys are told apart by address, so this relies on each alignment handing out the same key
    // object every time.
    const bool isBaseline =
        &key == &VerticalAlignment::firstTextBaseline.key() || &key == &VerticalAlignment::lastTextBaseline.key();
    if (!isBaseline) return std::nullopt;
    const SymbolMetrics metrics = pass.textEngine.symbolMetrics(font_);
    // The baseline moves with the placed height: 15 in a box 20 high becomes 30 when the symbol is
    // 40 high. A box without height gives 0 instead of a division by zero.
    return metrics.size.height > 0 ? metrics.baseline * size.height / metrics.size.height : 0;
}

void ImageElement::draw(RenderContext& context) {
    const Image& image = data();
    const auto& platform = environment().platform();
    const bool isRightToLeft = platform.layoutDirection == LayoutDirection::rightToLeft;
    // Tested before the kinds of image, so a redacted image shows none of its content, whichever
    // kind it is.
    if (platform.isRedacted) {
        Path placeholder;
        // The radius is at most half the height: a frame 6 high gets corners of 3, not 4.
        placeholder.addRoundedRect(presentedFrame(), std::min(4.0, presentedFrame().height() / 2));
        Paint paint = ShapeStyle().resolve(environment(), presentedFrame());
        paint.color.opacity *= 0.16f;
        context.draw(display::FillPath{placeholder, paint, {}});
    } else if (image.isSymbol()) {
        display::DrawSymbol symbol;
        symbol.name = image.symbolName();
        symbol.frame = presentedFrame();
        symbol.font = font_;
        if (image.isResizable()) {
            // A stretched symbol is drawn at the size that fills its frame.
            const SymbolMetrics metrics = context.textEngine.symbolMetrics(font_);
            // The smaller ratio wins, so the symbol fits both ways: a 20 × 20 box in a 60 × 30
            // frame is drawn at 1.5 times the font size, not 3. Without a height to divide by, the
            // font's own size stays.
            if (metrics.size.height > 0)
                symbol.font.pointSize = font_.pointSize * std::min(presentedFrame().width() / metrics.size.width,
                                                                   presentedFrame().height() / metrics.size.height);
        }
        symbol.primary = ShapeStyle().resolve(environment(), presentedFrame());
        symbol.renderingMode = platform.symbolRenderingMode;
        // Only these two modes get a second paint; for the others the style is not resolved.
        if (platform.symbolRenderingMode == SymbolRenderingMode::hierarchical ||
            platform.symbolRenderingMode == SymbolRenderingMode::palette)
            symbol.secondary = ShapeStyle::secondary.resolve(environment(), presentedFrame());
        // An explicit choice on the image beats the one made by name, but neither mirrors anything
        // in a left-to-right layout.
        symbol.isMirrored =
            isRightToLeft && image.mirrorsInRightToLeft().value_or(isDirectionalSymbol(image.symbolName()));
        symbol.variableValue = image.variableValue();
        if (platform.symbolEffect) {
            // The effect's cycle follows the clock: the symbol made again, or evaluated again,
            // draws where the one before it stood.
            const double untilChange =
                drawSymbolEffect(context, std::move(symbol), *platform.symbolEffect,
                                 fnd::MainActor::shared().date().timeIntervalSinceReferenceDate(), isRightToLeft);
            // Frames fall on the window's 60 Hz beat, at the last tick before the moment asked
            // for: asked for the change itself, the beat answers with a frame just before it that
            // draws the same. The first tick from the change on is the last one within a beat
            // after it (less a little, for timers that fire early).
            constexpr double firstTickFromTheChange = 1.0 / 60 - 0.0015;
            // Each draw asks for one more frame, and that frame's draw asks for the next; without
            // the request the effect would stand still until something else caused a redraw. A
            // change 0.5 s away asks for a frame about 0.515 s from now.
            context.window.requestFrameAt(context.now + fnd::seconds(untilChange + firstTickFromTheChange));
        } else {
            context.draw(std::move(symbol));
        }
    } else if (image.bitmapPixels()) {
        display::DrawBitmap bitmap{image.bitmapPixels(), presentedFrame(), std::nullopt};
        // Without a tint the bitmap keeps its own colours.
        if (image.renderingModeValue() == TemplateRenderingMode::template_)
            bitmap.tint = ShapeStyle().resolve(environment(), presentedFrame());
        context.draw(std::move(bitmap));
    } else if (const auto& drawing = image.drawingRoutine()) {
        const Size size = image.drawingSize();
        // The drawing's sides are divisors below, and an empty frame would show nothing, so the
        // routine is not called for either.
        if (size.width > 0 && size.height > 0 && presentedFrame().width() > 0 && presentedFrame().height() > 0) {
            context.pushTransform(
                AffineTransform::scale(presentedFrame().width() / size.width, presentedFrame().height() / size.height)
                    .concatenating(AffineTransform::translation(presentedFrame().x(), presentedFrame().y())));
            context.pushClip(Path(Rect({0, 0}, size)));
            {
                // Writes to the same list as `context`. The block ends it before the pops below,
                // which would otherwise close the routine's clips in place of the clip and
                // transform pushed here.
                GraphicsContext graphics(context.list, context.textEngine, environment(), size);
                (*drawing)(graphics, size);
            }
            context.pop();
            context.pop();
        }
    }
    // Registered for every kind, with the whole frame as its area, so see-through pixels and the
    // redacted placeholder count as part of the image.
    context.addHitLeaf(*this, Path(presentedFrame()));
}

void ImageElement::buildAccessibility(AccessibilityBuilder& builder) {
    const Image& image = data();
    if (image.isDecorative()) return;
    AccessibilityNode node;
    node.role = AccessibilityRole::image;
    // A label given by the caller wins. A bitmap or drawing without one ends up with an empty
    // label, as it has no symbol name to take words from.
    node.label = !image.label().empty() ? image.label() : symbolWords(image.symbolName());
    node.traits = AccessibilityTraits::isImage;
    builder.addLeaf(*this, std::move(node));
}

std::string ImageElement::dumpName() const {
    if (data().isSymbol()) return "Image(system: \"" + data().symbolName() + "\")";
    // An image with no content at all is also reported as a bitmap.
    return data().drawingRoutine() ? "Image(drawing)" : "Image(bitmap)";
}

}  // namespace detail
}  // namespace ui
