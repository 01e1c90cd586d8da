#pragma once

#include <memory>

#include "Platform/UI/TextEngine.h"

namespace render {

// The layer's text engine on Qt: Inter, JetBrains Mono (ligatures off), DejaVu Serif, and the
// DejaVu Sans, ideograph and colour emoji fallbacks (see FontLibrary), with bidi, line
// breaking, head/middle/tail truncation, shrinking to a minimum scale, tabular figures and
// tracking. Layouts are cached
// by request, so measuring in the layout pass and drawing the frame shape each text once.
// Needs the fonts loaded (FontLibrary::load()). Main thread only.
class QtTextEngine final : public ui::TextEngine {
public:
    QtTextEngine();
    ~QtTextEngine() override;

    std::shared_ptr<const ui::TextLayout> layout(const ui::TextLayoutRequest& request) override;
    ui::FontMetrics metrics(const ui::ResolvedFont& font) override;
    // A square as tall as the font's point size, its baseline where the symbol's middle meets
    // the middle of the capitals beside it.
    ui::SymbolMetrics symbolMetrics(const ui::ResolvedFont& font) override;
    ui::Rect caretRect(const ui::TextLayout& layout, std::size_t offset) override;
    std::size_t offsetAt(const ui::TextLayout& layout, ui::Point point) override;
    std::vector<ui::Rect> selectionRects(const ui::TextLayout& layout, std::size_t start, std::size_t end) override;

private:
    struct Cache;
    std::unique_ptr<Cache> cache;
};

}  // namespace render
