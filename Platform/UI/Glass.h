#pragma once

// Glass: a translucent material whose backdrop is blurred (about 20 points), lifted, tinted
// and rimmed with a light edge. The clear variant blurs less; interactive glass brightens
// under the pointer and while pressed. Views put themselves on glass with
// `.glassEffect(glass, shape)`; a GlassEffectContainer merges neighbouring glass shapes
// closer than its spacing and lets shapes with `.glassEffectID` morph across changes.
//
//   content.glassEffect(ui::Glass::regular().tint(accent).interactive(), ui::Capsule())

#include <cstdint>
#include <optional>

#include "Platform/UI/Color.h"
#include "Platform/UI/View.h"

namespace ui {

enum class GlassVariant : std::uint8_t { regular, clear, identity };

class Glass {
public:
    static Glass regular() { return Glass(GlassVariant::regular); }
    static Glass clear() { return Glass(GlassVariant::clear); }
    // No glass at all (the content is drawn as it is).
    static Glass identity() { return Glass(GlassVariant::identity); }

    Glass tint(std::optional<Color> color) const {
        Glass copy = *this;
        copy.tint_ = std::move(color);
        return copy;
    }
    Glass interactive(bool isInteractive = true) const {
        Glass copy = *this;
        copy.isInteractive_ = isInteractive;
        return copy;
    }

    GlassVariant variant() const { return variant_; }
    const std::optional<Color>& tintColor() const { return tint_; }
    bool isInteractive() const { return isInteractive_; }

    friend bool operator==(const Glass&, const Glass&) = default;

private:
    explicit Glass(GlassVariant variant) : variant_(variant) {}
    GlassVariant variant_;
    std::optional<Color> tint_;
    bool isInteractive_ = false;
};

// How a glass shape with a glass id appears and disappears in a container.
enum class GlassEffectTransition : std::uint8_t { matchedGeometry, materialize, identity };

// Groups glass shapes so that they blend together; `spacing` (default 20 points) is the
// distance under which neighbouring shapes merge.
class GlassEffectContainer : public View {
public:
    explicit GlassEffectContainer(View content);
    GlassEffectContainer(std::optional<double> spacing, View content);
};

inline constexpr double defaultGlassContainerSpacing = 20;

}  // namespace ui
