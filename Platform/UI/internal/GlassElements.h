#pragma once

// Glass: a view drawn on glass in a shape (a glass region beneath its content), glass ids
// and transitions for morphing, and containers that merge neighbouring glass shapes.

#include <optional>

#include "Platform/UI/Extension/Modifier.h"
#include "Platform/UI/Glass.h"
#include "Platform/UI/Shape.h"

namespace ui::detail {

struct GlassData {
    View content;
    Glass glass = Glass::regular();
    Shape shape = Capsule();
};

class GlassElement final : public ModifierElement<GlassElement, GlassData> {
public:
    void draw(RenderContext& context) override;
    std::string dumpName() const override { return "Glass"; }
};

struct GlassIdData {
    View content;
    AnyHashable id;
    Namespace ns;
};

class GlassIdElement final : public MarkerElement<GlassIdElement, GlassIdData> {};

struct GlassTransitionData {
    View content;
    GlassEffectTransition transition = GlassEffectTransition::matchedGeometry;
};

class GlassTransitionElement final : public MarkerElement<GlassTransitionElement, GlassTransitionData> {};

struct GlassContainerData {
    View content;
    std::optional<double> spacing;
};

class GlassContainerElement final : public MarkerElement<GlassContainerElement, GlassContainerData> {
public:
    void draw(RenderContext& context) override;
    std::string dumpName() const override { return "GlassEffectContainer"; }

private:
    std::uint64_t id_ = 0;  // stable while the container lives
};

// Whether the element is interactive glass (it brightens under the pointer).
bool isInteractiveGlass(const Element& element);

}  // namespace ui::detail
