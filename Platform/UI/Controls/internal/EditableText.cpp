#include "Platform/UI/Controls/internal/EditableText.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "Platform/UI/Alignment.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Environment.h"
#include "Platform/UI/Extension/DataNode.h"
#include "Platform/UI/Extension/LayoutPass.h"
#include "Platform/UI/Extension/RenderContext.h"
#include "Platform/UI/Extension/TextElement.h"
#include "Platform/UI/Look/ControlLook.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/Text.h"

namespace ui::controls {

std::size_t EditableTextGeometry::offsetAt(Point local) const {
    if (!layout || !engine) return 0;
    return engine->offsetAt(*layout, {local.x + scroll.x, local.y + scroll.y});
}

std::optional<std::size_t> EditableTextGeometry::offsetOnAdjacentLine(std::size_t offset, bool isBelow) const {
    if (!layout || !engine || layout->lines.size() < 2) return std::nullopt;
    const Rect caret = engine->caretRect(*layout, offset);
    const double y = isBelow ? caret.maxY() + caret.height() / 2 : caret.minY() - caret.height() / 2;
    if (y < 0 || y > layout->size.height) return std::nullopt;
    return engine->offsetAt(*layout, {caret.midX(), y});
}

bool EditableTextGeometry::isRightToLeft() const { return layout && layout->direction == LayoutDirection::rightToLeft; }

namespace {

class EditableTextElement final : public detail::DataElement<EditableTextElement, EditableTextSpec> {
public:
    std::string dumpName() const override { return "EditableText \"" + data().display + "\""; }

    void update(detail::Evaluation&) override { layouts_.clear(); }

    Size computeSize(const ProposedSize& proposal, detail::LayoutPass& pass) override {
        const EditableTextSpec& spec = data();
        const double lineHeight = this->lineHeight(pass.textEngine);
        if (!spec.isMultiline) {
            const auto layout = layoutFor(std::nullopt, pass.textEngine);
            const double ideal = std::max(layout->size.width + 2, 40.0);
            return {proposal.width ? *proposal.width : ideal, lineHeight};
        }
        const double width = proposal.width.value_or(200);
        const auto layout = layoutFor(width, pass.textEngine);
        const int lines = std::max(1, layout->lineCount());
        const int minimum = spec.lines.minimum.value_or(1);
        const int maximum = spec.lines.maximum.value_or(lines);
        const int shown = std::clamp(lines, std::min(minimum, maximum), std::max(minimum, maximum));
        double height = lineHeight * shown;
        if (spec.fillsHeight && proposal.height) height = std::max(height, *proposal.height);
        return {width, height};
    }

    // A label beside the field sits on the line of its text, empty or not, as beside any text.
    std::optional<double> explicitGuide(const AlignmentKey& key, Size size, detail::LayoutPass& pass) override {
        const bool isFirst = &key == &VerticalAlignment::firstTextBaseline.key();
        if (!isFirst && &key != &VerticalAlignment::lastTextBaseline.key()) return std::nullopt;
        const EditableTextSpec& spec = data();
        if (spec.display.empty()) {
            auto request = detail::makeRequest(Text("X"), environment());
            return pass.textEngine.layout(request)->firstBaseline;
        }
        const auto layout =
            layoutFor(spec.isMultiline ? std::optional<double>(size.width) : std::nullopt, pass.textEngine);
        if (isFirst || !spec.isMultiline) return layout->firstBaseline;
        // The last line shown: a text taller than the field is cut at its bottom.
        double shown = layout->firstBaseline;
        for (const TextLine& line : layout->lines)
            if (line.frame.maxY() <= size.height + 0.5) shown = line.baseline;
        return shown;
    }

    void placeChildren(detail::LayoutPass& pass) override {
        const EditableTextSpec& spec = data();
        engine_ = &pass.textEngine;
        placed_ = layoutFor(spec.isMultiline ? std::optional<double>(frame().width()) : std::nullopt, pass.textEngine);
        // Keep the caret in view: scroll as little as needed.
        auto& geometry = *spec.geometry;
        const Rect caret = pass.textEngine.caretRect(*placed_, std::min(spec.caret, spec.display.size()));
        Point scroll = geometry.scroll;
        if (!spec.isMultiline) {
            scroll.y = 0;
            if (caret.maxX() - scroll.x > frame().width()) scroll.x = caret.maxX() - frame().width() + 1;
            if (caret.minX() < scroll.x) scroll.x = caret.minX();
            scroll.x = std::clamp(scroll.x, 0.0, std::max(0.0, placed_->size.width + 2 - frame().width()));
            // A shorter text sits where the text alignment puts it (a negative scroll).
            const double room = frame().width() - (placed_->size.width + 2);
            if (room > 0) scroll.x = -room * alignmentFactor();
        } else {
            scroll.x = 0;
            if (caret.maxY() - scroll.y > frame().height()) scroll.y = caret.maxY() - frame().height();
            if (caret.minY() < scroll.y) scroll.y = caret.minY();
            scroll.y = std::clamp(scroll.y, 0.0, std::max(0.0, placed_->size.height - frame().height()));
        }
        geometry.layout = placed_;
        geometry.engine = &pass.textEngine;
        geometry.scroll = scroll;
        geometry.visibleSize = frame().size;
    }

    void draw(detail::RenderContext& context) override {
        if (!placed_ || !engine_) return;
        const EditableTextSpec& spec = data();
        const Point scroll = spec.geometry->scroll;
        const Point origin{frame().minX() - scroll.x, frame().minY() - scroll.y};
        context.pushClip(Path(frame().insetBy(-1, 0)));
        if (!spec.selection.isEmpty()) drawSelection(context, origin);
        if (spec.display.empty() && !spec.placeholder.empty()) {
            EnvironmentValues placeholder = environment();
            placeholder.mutablePlatform().foregroundStyle = ForegroundStyles{Color(SystemColor::placeholder)};
            auto request = detail::makeRequest(Text(spec.placeholder), placeholder);
            auto layout = engine_->layout(request);
            Point at{frame().minX(), origin.y};
            if (!spec.isMultiline) at.x += std::max(0.0, frame().width() - layout->size.width) * alignmentFactor();
            context.draw(display::DrawText{layout, at});
        } else {
            context.draw(display::DrawText{placed_, origin});
        }
        if (spec.composition) drawUnderline(context, origin, *spec.composition);
        if (spec.showsCaret && spec.selection.isEmpty()) {
            Rect caret = engine_->caretRect(*placed_, std::min(spec.caret, spec.display.size()));
            caret = Rect(origin.x + caret.minX(), origin.y + caret.minY(), 1.5, caret.height());
            context.draw(
                display::FillPath{Path(caret), Paint::solid(controlTint(environment()).resolve(environment())), {}});
        }
        context.pop();
    }

private:
    // Where a single line shorter than the field sits: 0 at the left edge, 1 at the right.
    double alignmentFactor() const {
        const auto& platform = environment().platform();
        const bool isRightToLeft = platform.layoutDirection == LayoutDirection::rightToLeft;
        switch (platform.multilineTextAlignment) {
            case TextAlignment::leading: return isRightToLeft ? 1 : 0;
            case TextAlignment::center: return 0.5;
            case TextAlignment::trailing: return isRightToLeft ? 0 : 1;
        }
        return 0;
    }

    double lineHeight(TextEngine& engine) {
        const auto request = detail::makeRequest(Text("X"), environment());
        return request.runs.empty() ? 16 : engine.metrics(request.runs.front().font).lineHeight();
    }

    std::shared_ptr<const TextLayout> layoutFor(std::optional<double> width, TextEngine& engine) {
        for (const auto& [cachedWidth, layout] : layouts_)
            if (cachedWidth == width) return layout;
        // An empty text still takes a line, for the caret.
        auto request =
            detail::makeRequest(Text(data().display.empty() ? std::string() : data().display), environment());
        request.width = width;
        request.lineLimit = 0;
        request.truncation = TruncationMode::tail;
        if (!data().isMultiline) request.width = std::nullopt;
        auto layout = engine.layout(request);
        layouts_.emplace_back(width, layout);
        return layout;
    }

    // The selection highlighted where its characters are drawn, line by line.
    void drawSelection(detail::RenderContext& context, Point origin) {
        const EditableTextSpec& spec = data();
        ResolvedColor color = (spec.isFocused ? controlTint(environment()) : Color::gray).resolve(environment());
        color.opacity *= 0.3f;
        for (const Rect& rect : engine_->selectionRects(*placed_, spec.selection.start, spec.selection.end))
            context.draw(display::FillPath{Path(rect.offsetBy(origin.x, origin.y)), Paint::solid(color), {}});
    }

    // The composition underlined under each stretch of it, on every line it takes.
    void drawUnderline(detail::RenderContext& context, Point origin, TextSelectionRange range) {
        const ResolvedColor color = Color::primary.resolve(environment());
        for (const Rect& rect : engine_->selectionRects(*placed_, range.start, range.end))
            context.draw(display::FillPath{
                Path(Rect(origin.x + rect.minX(), origin.y + rect.maxY() - 1, std::max(1.0, rect.width()), 1)),
                Paint::solid(color),
                {}});
    }

    std::vector<std::pair<std::optional<double>, std::shared_ptr<const TextLayout>>> layouts_;
    std::shared_ptr<const TextLayout> placed_;
    TextEngine* engine_ = nullptr;
};

}  // namespace

View editableText(EditableTextSpec spec) { return EditableTextElement::make(std::move(spec)); }

}  // namespace ui::controls
