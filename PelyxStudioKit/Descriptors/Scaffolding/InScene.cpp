/*
 * Returns the component bare when the environment asks for it or no scene function was given.
 */
#include "PelyxStudioKit/Descriptors/Scaffolding/InScene.h"

#include "Platform/UI/Environment.h"

ui::View InScene::body(ui::Context& cx) const {
    if (cx.environment().get<StudioPreviewIsBareKey>() || !scene) return component;
    return scene(component);
}
