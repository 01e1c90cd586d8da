/*
 * Builds transitions as two effect lists, one for insertion and one for removal, plus an optional
 * animation. Single-effect factories fill both lists alike through symmetric(), while asymmetric()
 * and combined() assemble theirs from existing transitions. Each call returns a new value and
 * leaves its inputs unchanged.
 */
#include "Platform/UI/Transition.h"

namespace ui {

Transition Transition::symmetric(const Effect& effect) {
    Transition transition;
    transition.insertion_ = {effect};
    transition.removal_ = {effect};
    return transition;
}

Transition Transition::identity() { return Transition(); }

Transition Transition::opacity() { return symmetric({Effect::Kind::opacity}); }

Transition Transition::scale(double scale, UnitPoint anchor) {
    Effect effect{Effect::Kind::scale};
    effect.scale = scale;
    effect.anchor = anchor;
    return symmetric(effect);
}

Transition Transition::move(Edge edge) {
    Effect effect{Effect::Kind::move};
    effect.edge = edge;
    return symmetric(effect);
}

Transition Transition::offset(double x, double y) {
    Effect effect{Effect::Kind::offset};
    effect.x = x;
    effect.y = y;
    return symmetric(effect);
}

Transition Transition::push(Edge edge) {
    // Both arguments carry two lists, but asymmetric() keeps only the first one's insertion and
    // the second one's removal, so push(leading) enters from leading and fades both ways.
    return asymmetric(move(edge).combined(opacity()), move(opposite(edge)).combined(opacity()));
}

Transition Transition::slide() { return asymmetric(move(Edge::leading), move(Edge::trailing)); }

Transition Transition::asymmetric(const Transition& insertion, const Transition& removal) {
    Transition transition;
    transition.insertion_ = insertion.insertion_;
    transition.removal_ = removal.removal_;
    // One animation serves both directions: the insertion's wins, and the removal's counts only
    // when the insertion has none.
    transition.animation_ = insertion.animation_ ? insertion.animation_ : removal.animation_;
    return transition;
}

Transition Transition::combined(const Transition& other) const {
    Transition transition = *this;
    transition.insertion_.insert(transition.insertion_.end(), other.insertion_.begin(), other.insertion_.end());
    transition.removal_.insert(transition.removal_.end(), other.removal_.begin(), other.removal_.end());
    // The receiver's animation takes precedence, so swapping the operands can change the timing.
    if (!transition.animation_) transition.animation_ = other.animation_;
    return transition;
}

Transition Transition::animation(const Animation& animation) const {
    Transition transition = *this;
    transition.animation_ = animation;
    return transition;
}

}  // namespace ui
