/*
 * Maps each component category to one named platform colour through a single switch, so the choice
 * depends on nothing but the argument.
 */
#include "PelyxStudioKit/Views/Styling/StudioTint.h"

ui::Color studioTint(PelyxComponentCategory category) {
    switch (category) {
        case PelyxComponentCategory::navigation: return ui::Color::indigo;
        case PelyxComponentCategory::buttons: return ui::Color::blue;
        case PelyxComponentCategory::forms: return ui::Color::teal;
        case PelyxComponentCategory::selection: return ui::Color::green;
        case PelyxComponentCategory::containers: return ui::Color::brown;
        case PelyxComponentCategory::feedback: return ui::Color::red;
        case PelyxComponentCategory::data: return ui::Color::purple;
        case PelyxComponentCategory::media: return ui::Color::pink;
        case PelyxComponentCategory::maps: return ui::Color::mint;
        case PelyxComponentCategory::ai: return ui::Color::orange;
    }
    // Reached only by a value outside the listed cases; with no default label, compilers that
    // check enum switches can point out a category left without a colour.
    return ui::Color::gray;
}
