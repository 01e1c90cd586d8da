/*
 * Wraps content in a glass container unless transparency is reduced, checking the setting on each
 * evaluation of the body.
 */
#include "DODivadEffects/PelyxGroup.h"

#include "DODivadCore/PelyxAccessibility.h"
#include "Platform/UI/Glass.h"

PelyxGroup::PelyxGroup(std::optional<double> spacing, ui::View content)
    : spacing(spacing), content(std::move(content)) {}

ui::View PelyxGroup::body(ui::Context& cx) const {
    if (PelyxAccessibility::resolve(cx).reduceTransparency) return content;
    return ui::GlassEffectContainer(spacing, content);
}
