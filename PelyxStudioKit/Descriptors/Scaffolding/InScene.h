#pragma once

// How a descriptor's preview chooses between the configured kit component alone and the
// component placed in its sample scene. The studio's playground canvas asks for the bare
// component by setting StudioPreviewIsBareKey on each preview it draws; the component detail
// screen leaves it at false and shows the scene.

#include <functional>

#include "Platform/UI/Component.h"

// True where previews must show their component without its sample scene.
struct StudioPreviewIsBareKey {
    using Value = bool;
    static Value defaultValue() { return false; }
};

// The component alone when StudioPreviewIsBareKey is set, else `scene(component)`. The
// environment is read on every evaluation, so a change redraws the preview in the other form.
//
//   InScene{.component = button, .scene = [](ui::View hero) { return ButtonFamilyScene(hero); }}
struct InScene : ui::Component<InScene> {
    ui::View component;
    std::function<ui::View(const ui::View&)> scene;

    ui::View body(ui::Context& cx) const;
};
