#pragma once

// ui::Transition: how a view enters when it is inserted and leaves when it is removed under
// an animation: fading, moving from an edge, scaling, offsetting, or combinations. A removed
// view stays drawn (without taking input) until its removal transition has finished.
//
//   .transition(ui::Transition::move(ui::Edge::bottom).combined(ui::Transition::opacity()))

#include <memory>
#include <optional>
#include <vector>

#include "Platform/UI/Animation.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/UnitPoint.h"

namespace ui {

class Transition {
public:
    // One effect of a transition, applied fully at the hidden end.
    struct Effect {
        enum class Kind : std::uint8_t { opacity, scale, move, offset };
        Kind kind = Kind::opacity;
        double scale = 0;
        UnitPoint anchor = UnitPoint::center;
        Edge edge = Edge::leading;
        double x = 0, y = 0;
        friend bool operator==(const Effect&, const Effect&) = default;
    };

    // No visual change: the view appears and disappears at once (with the animation's timing).
    static Transition identity();
    static Transition opacity();
    static Transition scale(double scale = 0, UnitPoint anchor = UnitPoint::center);
    // Slides in from and out to `edge` by the view's own size.
    static Transition move(Edge edge);
    static Transition offset(double x, double y);
    // Moves in from `edge` and out to the opposite edge.
    static Transition push(Edge edge);
    // In from leading, out to trailing.
    static Transition slide();
    static Transition asymmetric(const Transition& insertion, const Transition& removal);

    Transition combined(const Transition& other) const;
    // Gives the transition its own animation.
    Transition animation(const Animation& animation) const;

    const std::vector<Effect>& insertion() const { return insertion_; }
    const std::vector<Effect>& removal() const { return removal_; }
    const std::optional<Animation>& animationValue() const { return animation_; }

    friend bool operator==(const Transition&, const Transition&) = default;

private:
    static Transition symmetric(const Effect& effect);

    std::vector<Effect> insertion_;
    std::vector<Effect> removal_;
    std::optional<Animation> animation_;
};

}  // namespace ui
