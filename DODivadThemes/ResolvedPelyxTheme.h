#pragma once

#include <memory>
#include <optional>
#include <set>

#include "DODivadCore/PelyxPlatform.h"
#include "DODivadThemes/PelyxTheme.h"
#include "DODivadTokens/PelyxColorToken.h"
#include "DODivadTokens/PelyxMotion.h"
#include "DODivadTokens/PelyxRGBA.h"
#include "DODivadTokens/PelyxRadii.h"
#include "DODivadTokens/PelyxSpacing.h"
#include "DODivadTokens/PelyxTypography.h"
#include "Platform/UI/Animation.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Shape.h"

// A theme resolved for the place where a component draws: the environment's theme with the
// facts of that place (dark or light, standard or increased contrast, the platform, the
// spacing scaled by the theme's density, the system roles that want a dark label), and the
// operations that turn the theme's tokens into platform colours, fonts, animations and shapes.
// Components get it from PelyxThemed::resolve(cx) in their body; it is recomputed on every
// read and never cached. Colours are always taken by role: a role the active palette leaves
// empty falls back to the system colour of that role.
//
// Equal when the six facts are equal (the theme by value, the role set as a set).
class ResolvedPelyxTheme {
public:
    // The near-black label colour #0B0B0F, drawn on fills where white reads worse.
    static constexpr PelyxRGBA nearBlackLabel{11.0 / 255.0, 11.0 / 255.0, 15.0 / 255.0, 1};

    // The label-on-fill rule of the kit: near-black where it has a higher contrast ratio with
    // the opaque fill than white has; a tie keeps white. Every label drawn on a theme's fill
    // (palette roles, system colours, tinted swatches) is chosen here.
    static bool prefersNearBlackLabel(const PelyxRGBA& fill);
    // White or near-black, by the rule above.
    static ui::Color labelOnFill(const PelyxRGBA& fill);

    // Computes isDark, increasedContrast and the density-scaled spacing as PelyxThemed does;
    // the set of roles wanting a dark label starts empty, so labelColor answers white for
    // every role on a system colour.
    ResolvedPelyxTheme(PelyxTheme theme, ui::ColorScheme colorScheme, ui::ColorSchemeContrast contrast,
                       PelyxPlatform platform);
    ResolvedPelyxTheme(std::shared_ptr<const PelyxTheme> theme, ui::ColorScheme colorScheme,
                       ui::ColorSchemeContrast contrast, PelyxPlatform platform);

    const PelyxTheme& theme() const { return *theme_; }
    bool isDark() const { return isDark_; }
    bool increasedContrast() const { return increasedContrast_; }
    PelyxPlatform platform() const { return platform_; }
    // The theme's spacing scaled by its density and rounded to whole points.
    const PelyxSpacing& spacing() const { return spacing_; }
    // Roles on whose system colour a near-black label reads better than white.
    const std::set<PelyxColorToken>& systemRolesNeedingDarkLabel() const { return systemRolesNeedingDarkLabel_; }
    void setSystemRolesNeedingDarkLabel(std::set<PelyxColorToken> roles) {
        systemRolesNeedingDarkLabel_ = std::move(roles);
    }

    // The theme's own colour of a role in the active palette, or none. Under increased
    // contrast, textSecondary and separator take the palette's textPrimary when it has one.
    std::optional<PelyxRGBA> rgba(PelyxColorToken role) const;
    // The colour to draw a role with: rgba(role) in sRGB, else the role's system colour.
    ui::Color color(PelyxColorToken role) const;
    // The system colour of a role, ignoring the theme.
    ui::Color systemColor(PelyxColorToken role) const;
    // White or the near-black label colour, for text and symbols on a fill of that role:
    // whichever contrasts more with the palette colour (a tie gives white); on a system
    // colour, near-black exactly when the role is in systemRolesNeedingDarkLabel.
    ui::Color labelColor(PelyxColorToken role) const;
    // color(tint) of the theme's glass tint role, or none when the theme has no tint.
    std::optional<ui::Color> materialTint() const;
    // The system font of the role's text style (so it follows the user's text size), in the
    // theme's design, with the heading or body weight.
    ui::Font font(PelyxTextRole role) const;
    // With Reduce Motion an ease-in-out of min(0.2 s, duration); otherwise a spring of that
    // response with the damping of the motion style (smooth 1, snappy 0.85, bouncy 0.7).
    ui::Animation animation(PelyxMotionSpeed speed, bool reduceMotion) const;
    // A continuous rounded rectangle with one of the theme's radii (never density-scaled):
    // `theme.shape(&PelyxRadii::large)`.
    ui::RoundedRectangle shape(double PelyxRadii::*radius) const;

    // Whether a theme of this appearance draws dark in an environment of this colour scheme.
    static bool isDarkAppearance(PelyxAppearance appearance, ui::ColorScheme colorScheme);

    friend bool operator==(const ResolvedPelyxTheme& a, const ResolvedPelyxTheme& b);

private:
    std::shared_ptr<const PelyxTheme> theme_;
    bool isDark_;
    bool increasedContrast_;
    PelyxPlatform platform_;
    PelyxSpacing spacing_;
    std::set<PelyxColorToken> systemRolesNeedingDarkLabel_;
};
