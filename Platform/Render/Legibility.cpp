/*
 * Measures how far each label of a display list stands out from the pixels beneath it.
 * placedLabels replays the list's transforms and layers to find each label's window frame, its
 * text, whether glass lies under it and the best contrast its colours allow. labelContrasts then
 * paints the list twice, the second time with the labels clipped away, and compares the two
 * pictures within each frame. Labels are placed in the order of their operations, which lets a
 * single forward pass match them to the list again.
 */
#include "Platform/Render/Legibility.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <variant>

#include "Platform/Render/FontLibrary.h"
#include "Platform/Render/internal/DisplayListPainter.h"
#include "Platform/UI/ResolvedColor.h"

namespace render {
namespace {

// The better contrast of `color` (blended by its opacity, as the renderer blends) over plain
// white and over plain black.
double attainableContrast(const ui::ResolvedColor& color) {
    // 1 is the lowest ratio there is. Opaque white scores 1 over white and 21 over black, so its
    // best is 21; at opacity 0 the blend equals the plain colour both times and the result stays
    // 1.
    double best = 1;
    for (const double plain : {0.0, 1.0}) {
        const auto over = [&](double component) { return color.opacity * component + (1 - color.opacity) * plain; };
        best = std::max(best, ui::ResolvedColor::contrastRatioOfLuminances(
                                  ui::ResolvedColor::luminance(over(color.red), over(color.green), over(color.blue)),
                                  ui::ResolvedColor::luminance(plain, plain, plain)));
    }
    return best;
}

// A label as placed in the window, with the operation that draws it.
struct PlacedLabel {
    std::size_t index = 0;
    LabelContrast label;
};

std::vector<PlacedLabel> placedLabels(const ui::DisplayList& list) {
    // The two stacks grow and shrink together. Every push adds an entry to both, even where it
    // only repeats the top one, because a Pop does not say which kind of push it closes.
    std::vector<ui::AffineTransform> transforms{ui::AffineTransform{}};
    std::vector<double> opacities{1};  // of the layers around
    // Window bounds of the glass and the solid fills drawn so far, in order: a label is on
    // glass when the last of them beneath its centre is glass.
    struct Beneath {
        ui::Rect bounds;
        bool isGlass = false;
    };
    std::vector<Beneath> beneath;
    std::vector<PlacedLabel> placed;
    const auto place = [&](std::size_t index, std::string text, const ui::Rect& local,
                           const std::vector<ui::ResolvedColor>& colors) {
        const ui::Rect frame = transforms.back().apply(local);
        const ui::Point center{frame.midX(), frame.midY()};
        // Searched from the last drawn to the first, so the topmost shape under the centre
        // decides: a solid card drawn over glass makes the label on it not on glass.
        const auto under = std::find_if(beneath.rbegin(), beneath.rend(),
                                        [&](const Beneath& drawn) { return drawn.bounds.contains(center); });
        // Starts at the highest ratio, so the run with the weakest colour decides. A symbol that
        // is not painted in a solid colour brings no colours and keeps 21.
        double attainable = 21;
        for (ui::ResolvedColor color : colors) {
            color.opacity = float(color.opacity * opacities.back());
            attainable = std::min(attainable, attainableContrast(color));
        }
        // The contrast of 21 is only a starting value here; labelContrasts replaces it with the
        // measured one.
        placed.push_back({index, {std::move(text), frame, under != beneath.rend() && under->isGlass, 21, attainable}});
    };
    for (std::size_t index = 0; index < list.operations.size(); ++index) {
        const auto& operation = list.operations[index];
        if (const auto* push = std::get_if<ui::display::PushTransform>(&operation)) {
            // Combined with the transform in force, so the top of the stack takes local
            // coordinates straight to the window.
            transforms.push_back(push->transform.concatenating(transforms.back()));
            opacities.push_back(opacities.back());
        } else if (std::holds_alternative<ui::display::PushClip>(operation)) {
            transforms.push_back(transforms.back());
            opacities.push_back(opacities.back());
        } else if (const auto* layer = std::get_if<ui::display::PushLayer>(&operation)) {
            transforms.push_back(transforms.back());
            // Nested layers multiply: a layer at 0.5 inside another at 0.5 leaves a label a
            // quarter of its own opacity.
            opacities.push_back(opacities.back() * layer->opacity);
        } else if (std::holds_alternative<ui::display::Pop>(operation)) {
            // The bottom entries belong to the window itself and stay even after a surplus Pop,
            // since back() needs a stack that is not empty.
            if (transforms.size() > 1) {
                transforms.pop_back();
                opacities.pop_back();
            }
        } else if (const auto* region = std::get_if<ui::display::GlassRegion>(&operation)) {
            beneath.push_back({transforms.back().apply(region->shape.boundingRect()), true});
        } else if (const auto* fill = std::get_if<ui::display::FillPath>(&operation);
                   fill && fill->paint.kind == ui::Paint::Kind::solid) {
            // A fill less than half opaque lets the glass show through, so it is not recorded and
            // a label on it still counts as on glass.
            if (fill->paint.color.opacity >= 0.5)
                beneath.push_back({transforms.back().apply(fill->path.boundingRect()), false});
        } else if (const auto* text = std::get_if<ui::display::DrawText>(&operation); text && text->layout) {
            std::string shown;
            std::vector<ui::ResolvedColor> colors;
            for (const auto& run : text->layout->request.runs) {
                shown += run.text;
                colors.push_back(run.color);
            }
            place(index, std::move(shown), ui::Rect(text->origin, text->layout->size), colors);
        } else if (const auto* symbol = std::get_if<ui::display::DrawSymbol>(&operation)) {
            std::vector<ui::ResolvedColor> colors;
            if (symbol->primary.kind == ui::Paint::Kind::solid) colors.push_back(symbol->primary.color);
            place(index, symbol->name, symbol->frame, colors);
        }
    }
    return placed;
}

double luminanceOf(QRgb pixel) {
    // Built once, on first use, for the 256 values a channel can have: the conversion would
    // otherwise run three times for each pixel compared.
    static const std::array<double, 256> linear = [] {
        std::array<double, 256> table{};
        for (int value = 0; value < 256; ++value)
            table[std::size_t(value)] = ui::ResolvedColor::toLinear(value / 255.0);
        return table;
    }();
    return ui::ResolvedColor::luminanceOfLinear(linear[std::size_t(qRed(pixel))], linear[std::size_t(qGreen(pixel))],
                                                linear[std::size_t(qBlue(pixel))]);
}

// The largest difference in any one channel, so a change of hue counts as well as one of
// brightness: (200, 0, 0) against (200, 0, 90) gives 90.
int changeBetween(QRgb first, QRgb second) {
    return std::max({std::abs(qRed(first) - qRed(second)), std::abs(qGreen(first) - qGreen(second)),
                     std::abs(qBlue(first) - qBlue(second))});
}

}  // namespace

std::vector<LabelContrast> labelContrasts(const ui::DisplayList& list, ui::Size size, double scale) {
    FontLibrary::load();
    std::vector<PlacedLabel> placed = placedLabels(list);
    // The labels stay in the list (glass adapts to the labels it carries) but are clipped away.
    ui::DisplayList bare;
    std::size_t next = 0;
    for (std::size_t index = 0; index < list.operations.size(); ++index) {
        const bool isLabel = next < placed.size() && placed[next].index == index;
        if (isLabel) {
            ++next;
            // An empty path lets nothing through, and the Pop after the operation ends the clip,
            // so later operations are drawn as before.
            bare.append(ui::display::PushClip{ui::Path(), false, false});
        }
        bare.append(list.operations[index]);
        if (isLabel) bare.append(ui::display::Pop{});
    }
    const QImage inked = paintDisplayList(list, size, scale).convertToFormat(QImage::Format_RGB32);
    const QImage beneath = paintDisplayList(bare, size, scale).convertToFormat(QImage::Format_RGB32);

    std::vector<LabelContrast> measured;
    for (PlacedLabel& label : placed) {
        const ui::Rect& frame = label.label.frame;
        // Rounded outwards to whole pixels, then cut to the picture so that pixel() stays within
        // it. At scale 2, a label from x 10.2 to 15.2 covers 20.4 to 30.4 and reads columns 20 to
        // 30. A label wholly outside yields an empty area, finds no change and is left out.
        const QRect area =
            QRectF(frame.minX() * scale, frame.minY() * scale, frame.width() * scale, frame.height() * scale)
                .toAlignedRect()
                .intersected(inked.rect());
        int strongest = 0;
        // This first pass finds the label's strongest change, which the second pass needs as its
        // measure of full ink.
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                strongest = std::max(strongest, changeBetween(inked.pixel(x, y), beneath.pixel(x, y)));
        }
        // Too faint to be ink: covered by what came later, clipped away, or blank.
        if (strongest < 16) continue;
        // Fully inked pixels change (nearly) the most; anti-aliased edges are not the label's colour.
        double worst = 21;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb ink = inked.pixel(x, y);
                const QRgb under = beneath.pixel(x, y);
                // Keeps pixels with at least 95 percent of the strongest change, in whole numbers:
                // with a strongest change of 200, a change of 190 passes (3800 against 3800) and
                // 189 does not (3780).
                if (changeBetween(ink, under) * 20 < strongest * 19) continue;
                worst =
                    std::min(worst, ui::ResolvedColor::contrastRatioOfLuminances(luminanceOf(ink), luminanceOf(under)));
            }
        }
        label.label.contrast = worst;
        measured.push_back(std::move(label.label));
    }
    return measured;
}

}  // namespace render
