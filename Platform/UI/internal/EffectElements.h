#pragma once

// Modifiers that change how the content is drawn but not its layout: offset, scale,
// rotation, opacity, hiding, clipping, masks, shadows, blur, compositing, and the
// background and overlay layers sized to the content.

#include <optional>
#include <span>

#include "Platform/UI/AffineTransform.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Extension/Modifier.h"
#include "Platform/UI/Shape.h"

namespace ui::detail {

struct TransformData {
    enum class Kind : std::uint8_t { offset, scale, rotation };
    View content;
    Kind kind = Kind::offset;
    double x = 0, y = 0;  // offset, or scale factors; rotation: x is the angle in radians
    UnitPoint anchor = UnitPoint::center;
};

class TransformElement final : public ModifierElement<TransformElement, TransformData> {
public:
    void update(Evaluation& evaluation) override;
    void draw(RenderContext& context) override;
    std::string dumpName() const override;
    // Where the content is drawn from where it is laid out, once any animation has ended.
    AffineTransform laidOutMatrix() const;

private:
    // The transform of the values `x`, `y` about `box`.
    AffineTransform matrix(double x, double y, const Rect& box) const;

    double lastX_ = 0, lastY_ = 0;
    bool hasLast_ = false;
};

struct OpacityData {
    View content;
    double value = 1;
};

class OpacityElement final : public ModifierElement<OpacityElement, OpacityData> {
public:
    void update(Evaluation& evaluation) override;
    void draw(RenderContext& context) override;
    std::string dumpName() const override { return "Opacity"; }

private:
    std::optional<double> last_;
};

struct HiddenData {
    View content;
};

class HiddenElement final : public ModifierElement<HiddenElement, HiddenData> {
public:
    void draw(RenderContext& context) override {}
    void buildAccessibility(AccessibilityBuilder& builder) override {}
    std::string dumpName() const override { return "Hidden"; }
};

struct ClipData {
    View content;
    std::optional<Shape> shape;  // nullopt: the bounds
};

class ClipElement final : public ModifierElement<ClipElement, ClipData> {
public:
    void draw(RenderContext& context) override;
    std::string dumpName() const override { return "Clip"; }
};

struct LayerEffectData {
    View content;
    std::optional<Color> shadowColor;
    double radius = 0;
    double x = 0, y = 0;
    bool isBlur = false;
    double saturation = 1;
    double brightness = 0;
};

class LayerEffectElement final : public ModifierElement<LayerEffectElement, LayerEffectData> {
public:
    void draw(RenderContext& context) override;
    std::string dumpName() const override;
};

// Background, overlay and mask: a second view sized to the content.
struct LayerData {
    enum class Kind : std::uint8_t { background, overlay, mask };
    View content;
    View layer;
    Alignment alignment = Alignment::center;
    Kind kind = Kind::background;
};

class LayerElement final : public DataElement<LayerElement, LayerData> {
public:
    void update(Evaluation& evaluation) override;
    Size computeSize(const ProposedSize& proposal, LayoutPass& pass) override;
    void placeChildren(LayoutPass& pass) override;
    std::optional<double> explicitGuide(const AlignmentKey& key, Size size, LayoutPass& pass) override;
    void draw(RenderContext& context) override;
    void buildAccessibility(AccessibilityBuilder& builder) override;
    std::string dumpName() const override;

private:
    // The layout subviews of the content (0) or of the layer view (1).
    std::span<Element* const> subviewsOf(std::size_t index);
};

}  // namespace ui::detail
