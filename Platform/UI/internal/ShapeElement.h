#pragma once

// A shape drawn as a view: filled, stroked or stroked inside its outline. It takes the whole
// size offered and takes pointer input where it is filled.

#include <optional>

#include "Platform/UI/Extension/DataNode.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/StrokeStyle.h"

namespace ui::detail {

struct ShapeViewData {
    enum class Mode : std::uint8_t { fill, stroke, strokeBorder };
    Shape shape;
    Mode mode = Mode::fill;
    std::optional<ShapeStyle> style;  // nullopt: the foreground style
    FillStyle fillStyle;
    StrokeStyle strokeStyle;
};

class ShapeElement final : public DataElement<ShapeElement, ShapeViewData> {
public:
    // A plain colour fill animates between colours.
    void update(Evaluation& evaluation) override;
    Size computeSize(const ProposedSize& proposal, LayoutPass& pass) override;
    void placeChildren(LayoutPass& pass) override {}
    void draw(RenderContext& context) override;
    std::string dumpName() const override;

private:
    std::optional<ResolvedColor> lastColor_;
};

}  // namespace ui::detail
