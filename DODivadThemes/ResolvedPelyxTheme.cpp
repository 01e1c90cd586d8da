/*
 * Combines a theme with the conditions of the place it is drawn in and answers requests for
 * colours, fonts, animations and shapes. The constructor fixes darkness, contrast and scaled
 * spacing once, and the later calls read those. Colour requests go through rgba(), which picks the
 * palette and applies the increased-contrast rule; only when it finds nothing does the system
 * colour step in. Label colours follow the same path, so a label is judged against the fill that
 * color() would draw.
 */
#include "DODivadThemes/ResolvedPelyxTheme.h"

#include <algorithm>

#include "DODivadThemes/PelyxFontTokens.h"
#include "DODivadThemes/PelyxSystemColors.h"
#include "DODivadThemes/PelyxThemeResolver.h"

namespace {

ui::TextStyle textStyle(PelyxTextRole role) {
    switch (role) {
        case PelyxTextRole::largeTitle: return ui::TextStyle::largeTitle;
        case PelyxTextRole::title:
            // The kit's titles sit one step below the platform's first title style.
            return ui::TextStyle::title2;
        case PelyxTextRole::headline: return ui::TextStyle::headline;
        case PelyxTextRole::body: return ui::TextStyle::body;
        case PelyxTextRole::callout: return ui::TextStyle::callout;
        case PelyxTextRole::caption: return ui::TextStyle::caption;
        case PelyxTextRole::monospacedValue: return ui::TextStyle::title;
    }
    // The switch covers the known roles without a default, so a compiler can warn when a new one
    // is added; this line serves only values outside the enumeration.
    return ui::TextStyle::body;
}

bool isHeading(PelyxTextRole role) {
    switch (role) {
        case PelyxTextRole::largeTitle:
        case PelyxTextRole::title:
        case PelyxTextRole::headline:
        // The monospaced value is set in a title style, so it takes the heading weight along with
        // the real headings.
        case PelyxTextRole::monospacedValue: return true;
        case PelyxTextRole::body:
        case PelyxTextRole::callout:
        case PelyxTextRole::caption: return false;
    }
    return false;
}

double dampingFraction(PelyxMotionStyle style) {
    switch (style) {
        case PelyxMotionStyle::smooth: return 1.0;
        case PelyxMotionStyle::snappy: return 0.85;
        case PelyxMotionStyle::bouncy: return 0.7;
    }
    return 1.0;
}

}  // namespace

// Moves the theme into shared ownership and hands over to the constructor below, so copies of the
// result share one theme instead of duplicating it.
ResolvedPelyxTheme::ResolvedPelyxTheme(PelyxTheme theme, ui::ColorScheme colorScheme, ui::ColorSchemeContrast contrast,
                                       PelyxPlatform platform)
    : ResolvedPelyxTheme(std::make_shared<const PelyxTheme>(std::move(theme)), colorScheme, contrast, platform) {}

// The pointer must not be null, since the theme is read at once. Members are initialised in the
// order they are declared, so theme_ has to stay declared first: isDark_ and spacing_ read through
// it after the parameter has been moved from.
ResolvedPelyxTheme::ResolvedPelyxTheme(std::shared_ptr<const PelyxTheme> theme, ui::ColorScheme colorScheme,
                                       ui::ColorSchemeContrast contrast, PelyxPlatform platform)
    : theme_(std::move(theme)),
      isDark_(isDarkAppearance(theme_->appearance, colorScheme)),
      increasedContrast_(contrast == ui::ColorSchemeContrast::increased),
      platform_(platform),
      spacing_(theme_->spacing.scaled(spacingScale(theme_->density))) {}

// A theme's fixed appearance beats the environment: a dark theme answers true even in a light
// scheme.
bool ResolvedPelyxTheme::isDarkAppearance(PelyxAppearance appearance, ui::ColorScheme colorScheme) {
    switch (appearance) {
        case PelyxAppearance::light: return false;
        case PelyxAppearance::dark: return true;
        case PelyxAppearance::system: return colorScheme == ui::ColorScheme::dark;
    }
    return false;
}

std::optional<PelyxRGBA> ResolvedPelyxTheme::rgba(PelyxColorToken role) const {
    const PelyxPalette& palette = theme_->palette(isDark_);
    const bool followsText = role == PelyxColorToken::textSecondary || role == PelyxColorToken::separator;
    if (increasedContrast_ && followsText) {
        // Without a textPrimary in the palette the role keeps its own colour, or none, from the
        // line below.
        if (const auto text = palette[PelyxColorToken::textPrimary]) return text;
    }
    return palette[role];
}

ui::Color ResolvedPelyxTheme::color(PelyxColorToken role) const {
    if (const auto own = rgba(role)) return PelyxThemeResolver::color(*own);
    return systemColor(role);
}

ui::Color ResolvedPelyxTheme::systemColor(PelyxColorToken role) const { return PelyxSystemColors::color(role); }

bool ResolvedPelyxTheme::prefersNearBlackLabel(const PelyxRGBA& fill) {
    // The fill's alpha is dropped because what lies behind it is not known here; a
    // half-transparent yellow is judged as solid yellow.
    const PelyxRGBA opaque = fill.withAlpha(1);
    // On a white fill white has a ratio of 1 and near-black a far higher one, so near-black wins;
    // the strict comparison leaves a tie to white.
    return nearBlackLabel.contrastRatio(opaque) > PelyxRGBA::white.contrastRatio(opaque);
}

ui::Color ResolvedPelyxTheme::labelOnFill(const PelyxRGBA& fill) {
    static const ui::Color nearBlack = PelyxThemeResolver::color(nearBlackLabel);
    return prefersNearBlackLabel(fill) ? nearBlack : ui::Color::white;
}

ui::Color ResolvedPelyxTheme::labelColor(PelyxColorToken role) const {
    static const ui::Color nearBlack = PelyxThemeResolver::color(nearBlackLabel);
    // Using rgba() keeps the label in step with the fill: under increased contrast a separator
    // fill becomes textPrimary, and the label is chosen for that colour.
    if (const auto fill = rgba(role)) return labelOnFill(*fill);
    return systemRolesNeedingDarkLabel_.contains(role) ? nearBlack : ui::Color::white;
}

std::optional<ui::Color> ResolvedPelyxTheme::materialTint() const {
    if (!theme_->glass.tint) return std::nullopt;
    // A tint role the palette lacks still gives a colour, the system one; none is returned only
    // when the theme names no tint.
    return color(*theme_->glass.tint);
}

ui::Font ResolvedPelyxTheme::font(PelyxTextRole role) const {
    const PelyxTypography& typography = theme_->typography;
    const PelyxFontWeight weight = isHeading(role) ? typography.headingWeight : typography.bodyWeight;
    ui::Font font = ui::Font::textStyle(textStyle(role), fontDesign(typography.design), fontWeight(weight));
    // Digits of equal width keep a changing number from shifting sideways.
    return role == PelyxTextRole::monospacedValue ? font.monospacedDigit() : font;
}

ui::Animation ResolvedPelyxTheme::animation(PelyxMotionSpeed speed, bool reduceMotion) const {
    const double duration = theme_->motion.duration(speed);
    // The cap only shortens: a duration of 0.5 becomes 0.2, while 0.1 stays 0.1.
    if (reduceMotion) return ui::Animation::easeInOut(std::min(0.2, duration));
    return ui::Animation::spring(duration, dampingFraction(theme_->motion.style), 0);
}

ui::RoundedRectangle ResolvedPelyxTheme::shape(double PelyxRadii::*radius) const {
    // The pointer to member selects which radius to read and must not be null.
    return ui::RoundedRectangle(theme_->radii.*radius, ui::RoundedCornerStyle::continuous);
}

bool operator==(const ResolvedPelyxTheme& a, const ResolvedPelyxTheme& b) {
    // Comparing the pointers first skips the full comparison when both share one theme; separate
    // copies with equal contents still count as equal.
    return (a.theme_ == b.theme_ || *a.theme_ == *b.theme_) && a.isDark_ == b.isDark_ &&
           a.increasedContrast_ == b.increasedContrast_ && a.platform_ == b.platform_ && a.spacing_ == b.spacing_ &&
           a.systemRolesNeedingDarkLabel_ == b.systemRolesNeedingDarkLabel_;
}
