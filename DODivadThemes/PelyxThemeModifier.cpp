/*
 * Puts a theme into the environment of a view's content and sets the colour scheme when the theme
 * asks for light or dark. An override edits a copy of the theme in force and passes it through the
 * plain modifier, so a changed appearance takes effect too.
 */
#include "DODivadThemes/PelyxThemeModifier.h"

#include "Platform/UI/Environment.h"

PelyxThemeKey::Value PelyxThemeKey::defaultValue() {
    // Built once and shared, so default entries compare equal by pointer without comparing
    // palettes.
    static const std::shared_ptr<const PelyxTheme> system = std::make_shared<const PelyxTheme>(PelyxTheme::system());
    return PelyxThemeEntry(system);
}

ui::View PelyxThemeModifier::body(ui::Context&, ui::View content) const {
    ui::View themed = content.environment<PelyxThemeKey>(theme);
    switch (theme.theme().appearance) {
        case PelyxAppearance::system: return themed;
        case PelyxAppearance::light: return themed.environment<ui::ColorSchemeKey>(ui::ColorScheme::light);
        case PelyxAppearance::dark: return themed.environment<ui::ColorSchemeKey>(ui::ColorScheme::dark);
    }
    return themed;
}

ui::View PelyxThemeOverrideModifier::body(ui::Context& cx, ui::View content) const {
    // Has to be a copy: the entry's theme is const and shared with other readers.
    PelyxTheme theme = cx.environment().get<PelyxThemeKey>().theme();
    if (transform) transform(theme);
    return content.modifier(pelyxTheme(std::move(theme)));
}

PelyxThemeModifier pelyxTheme(PelyxTheme theme) {
    PelyxThemeModifier modifier{.theme = PelyxThemeEntry(std::move(theme))};
    return modifier;
}

PelyxThemeOverrideModifier pelyxThemeOverride(std::function<void(PelyxTheme&)> transform) {
    PelyxThemeOverrideModifier modifier;
    modifier.transform = std::move(transform);
    return modifier;
}
