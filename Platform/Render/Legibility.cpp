#include "Platform/Render/Legibility.h"

#include "Platform/Render/FontLibrary.h"
#include "Platform/Render/internal/DisplayListPainter.h"
#include "Platform/UI/ResolvedColor.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <variant>

namespace render {
namespace {

// A label as placed in the window, with the operation that draws it.
struct PlacedLabel {
    std::size_t index = 0;
    LabelContrast label;
};

std::vector<PlacedLabel> placedLabels(const ui::DisplayList& list) {
    std::vector<ui::AffineTransform> transforms{ui::AffineTransform{}};
    std::vector<ui::Rect> glass;  // window bounds of the glass drawn so far
    std::vector<PlacedLabel> placed;
    const auto place = [&](std::size_t index, std::string text, const ui::Rect& local) {
        const ui::Rect frame = transforms.back().apply(local);
        const ui::Point center{frame.midX(), frame.midY()};
        const bool isOnGlass = std::any_of(glass.begin(), glass.end(), [&](const ui::Rect& shape) { return shape.contains(center); });
        placed.push_back({index, {std::move(text), frame, isOnGlass}});
    };
    for (std::size_t index = 0; index < list.operations.size(); ++index) {
        const auto& operation = list.operations[index];
        if (const auto* push = std::get_if<ui::display::PushTransform>(&operation)) {
            transforms.push_back(push->transform.concatenating(transforms.back()));
        } else if (std::holds_alternative<ui::display::PushClip>(operation) || std::holds_alternative<ui::display::PushLayer>(operation)) {
            transforms.push_back(transforms.back());
        } else if (std::holds_alternative<ui::display::Pop>(operation)) {
            if (transforms.size() > 1) transforms.pop_back();
        } else if (const auto* region = std::get_if<ui::display::GlassRegion>(&operation)) {
            glass.push_back(transforms.back().apply(region->shape.boundingRect()));
        } else if (const auto* text = std::get_if<ui::display::DrawText>(&operation); text && text->layout) {
            std::string shown;
            for (const auto& run : text->layout->request.runs) shown += run.text;
            place(index, std::move(shown), ui::Rect(text->origin, text->layout->size));
        } else if (const auto* symbol = std::get_if<ui::display::DrawSymbol>(&operation)) {
            place(index, symbol->name, symbol->frame);
        }
    }
    return placed;
}

double luminanceOf(QRgb pixel) {
    static const std::array<double, 256> linear = [] {
        std::array<double, 256> table{};
        for (int value = 0; value < 256; ++value) table[std::size_t(value)] = ui::ResolvedColor::toLinear(value / 255.0);
        return table;
    }();
    return ui::ResolvedColor::luminanceOfLinear(linear[std::size_t(qRed(pixel))], linear[std::size_t(qGreen(pixel))],
                                                linear[std::size_t(qBlue(pixel))]);
}

int changeBetween(QRgb first, QRgb second) {
    return std::max({std::abs(qRed(first) - qRed(second)), std::abs(qGreen(first) - qGreen(second)),
                     std::abs(qBlue(first) - qBlue(second))});
}

}  // namespace

std::vector<LabelContrast> labelContrasts(const ui::DisplayList& list, ui::Size size, double scale) {
    FontLibrary::load();
    std::vector<PlacedLabel> placed = placedLabels(list);
    ui::DisplayList bare = list;
    for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
        bare.operations.erase(bare.operations.begin() + std::ptrdiff_t(it->index));
    }
    const QImage inked = paintDisplayList(list, size, scale).convertToFormat(QImage::Format_RGB32);
    const QImage beneath = paintDisplayList(bare, size, scale).convertToFormat(QImage::Format_RGB32);

    std::vector<LabelContrast> measured;
    for (PlacedLabel& label : placed) {
        const ui::Rect& frame = label.label.frame;
        const QRect area = QRectF(frame.minX() * scale, frame.minY() * scale, frame.width() * scale, frame.height() * scale)
                               .toAlignedRect()
                               .intersected(inked.rect());
        int strongest = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) strongest = std::max(strongest, changeBetween(inked.pixel(x, y), beneath.pixel(x, y)));
        }
        // Too faint to be ink: covered by what came later, clipped away, or blank.
        if (strongest < 16) continue;
        // Fully inked pixels change (nearly) the most; anti-aliased edges are not the label's colour.
        double worst = 21;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb ink = inked.pixel(x, y);
                const QRgb under = beneath.pixel(x, y);
                if (changeBetween(ink, under) * 20 < strongest * 19) continue;
                worst = std::min(worst, ui::ResolvedColor::contrastRatioOfLuminances(luminanceOf(ink), luminanceOf(under)));
            }
        }
        label.label.contrast = worst;
        measured.push_back(std::move(label.label));
    }
    return measured;
}

}  // namespace render
