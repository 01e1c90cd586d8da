#pragma once

// Preview-local state seeded from an inspector value, so an interactive component can be
// operated in the preview without writing back to the inspector. The state takes `initial`
// only when a view of this identity is first shown and then keeps whatever the component
// writes. Re-seeding is the caller's duty: give the preview an explicit identity made from
// the value(s) that seed it (`.id(text)`), so a changed inspector value discards the old state.
//
//   BoundPreview<std::string>{.initial = text,
//                             .content = [](ui::Binding<std::string> value) { return field(value); }}.id(text)

#include <functional>

#include "Platform/UI/Binding.h"
#include "Platform/UI/Component.h"

template <class Value>
struct BoundPreview : ui::Component<BoundPreview<Value>> {
    Value initial;
    std::function<ui::View(ui::Binding<Value>)> content;

    ui::View body(ui::Context& cx) const { return content(cx.state<Value>("value", initial).binding()); }
};
