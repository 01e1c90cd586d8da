#pragma once

// Images as views: a symbol sized by the environment's font, or a bitmap at its natural size;
// resizable images take the size offered.

#include <optional>

#include "Platform/UI/Extension/DataNode.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/TextEngine.h"

namespace ui {

struct Image::Data {
    std::string symbolName;
    std::optional<double> variableValue;
    std::shared_ptr<const Bitmap> bitmap;
    std::shared_ptr<const Image::Drawing> drawing;
    Size drawingSize;
    double scale = 1;
    bool isResizable = false;
    TemplateRenderingMode renderingMode = TemplateRenderingMode::original;
    std::optional<bool> mirrorsInRightToLeft;
    std::string label;
    bool isDecorative = false;
};

namespace detail {

// Whether a symbol points along the reading direction and mirrors in right-to-left layouts.
bool isDirectionalSymbol(const std::string& name);
// The words of a symbol name, for its default accessibility label ("star fill").
std::string symbolWords(const std::string& name);

class ImageElement final : public DataElement<ImageElement, Image> {
public:
    void update(Evaluation& evaluation) override;
    Size computeSize(const ProposedSize& proposal, LayoutPass& pass) override;
    void placeChildren(LayoutPass& pass) override {}
    std::optional<double> explicitGuide(const AlignmentKey& key, Size size, LayoutPass& pass) override;
    void draw(RenderContext& context) override;
    void buildAccessibility(AccessibilityBuilder& builder) override;
    std::string dumpName() const override;

    ResolvedFont symbolFont() const { return font_; }

private:
    Size naturalSize(TextEngine& engine);
    ResolvedFont font_;
};

}  // namespace detail
}  // namespace ui
