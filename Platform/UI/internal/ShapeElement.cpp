#include "Platform/UI/internal/ShapeElement.h"

#include "Platform/UI/internal/RenderContext.h"
#include "Platform/UI/internal/StackLayout.h"

namespace ui::detail {

Size ShapeElement::computeSize(const ProposedSize& proposal, LayoutPass& pass) { return proposal.replacingUnspecified(); }

void ShapeElement::draw(RenderContext& context) {
    const ShapeViewData& shapeData = data();
    const auto direction = environment.platform().layoutDirection;
    const ShapeStyle style = shapeData.style.value_or(ShapeStyle());
    const Paint paint = style.resolve(environment, presentedFrame);
    switch (shapeData.mode) {
    case ShapeViewData::Mode::fill: {
        Path path = shapeData.shape.path(presentedFrame, direction);
        if (!paint.isClear()) context.draw(display::FillPath{path, paint, shapeData.fillStyle});
        context.addHitLeaf(*this, std::move(path));
        break;
    }
    case ShapeViewData::Mode::stroke:
    case ShapeViewData::Mode::strokeBorder: {
        const double inset = shapeData.mode == ShapeViewData::Mode::strokeBorder ? shapeData.strokeStyle.lineWidth / 2 : 0;
        const Rect bounds = presentedFrame.insetBy(inset, inset);
        Path path = shapeData.shape.path(bounds, direction);
        if (!paint.isClear()) context.draw(display::StrokePath{path, paint, shapeData.strokeStyle});
        context.addHitLeaf(*this, shapeData.shape.path(presentedFrame, direction));
        break;
    }
    }
}

std::string ShapeElement::dumpName() const {
    static const char* modes[] = {"", " stroke", " strokeBorder"};
    return data().shape.name() + modes[std::size_t(data().mode)];
}

}  // namespace ui::detail
