/*
 * Builds font descriptions and turns them into concrete sizes and weights. A Font holds either a
 * text style or an explicit size, and its modifiers return changed copies, so the shared constants
 * stay as they are. Scaling and default weights wait until resolve, which takes the dynamic type
 * size directly or from the environment and branches on whether a style is set.
 */
#include "Platform/UI/Font.h"

#include "Platform/UI/Environment.h"

namespace ui {

// Relies on FontWeight being declared lightest first in even steps: regular is index 3, giving
// 400, and black is index 8, giving 900.
int numericWeight(FontWeight weight) { return (int(weight) + 1) * 100; }

double dynamicTypeScale(DynamicTypeSize size) {
    // Relative steps of the platform's text sizes around the default ("large").
    static constexpr double scales[] = {14.0 / 17, 15.0 / 17, 16.0 / 17, 1.0,       19.0 / 17, 21.0 / 17,
                                        23.0 / 17, 28.0 / 17, 33.0 / 17, 40.0 / 17, 47.0 / 17, 53.0 / 17};
    // Indexed by enumerator, so the table must keep one entry per DynamicTypeSize in declaration
    // order; large is index 3, giving 1.0.
    return scales[std::size_t(size)];
}

namespace {
double basePointSize(TextStyle style) {
    switch (style) {
        case TextStyle::largeTitle: return 26;
        case TextStyle::title: return 22;
        case TextStyle::title2: return 17;
        case TextStyle::title3: return 15;
        case TextStyle::headline: return 13;
        case TextStyle::subheadline: return 11;
        case TextStyle::body: return 13;
        case TextStyle::callout: return 12;
        case TextStyle::footnote: return 10;
        case TextStyle::caption: return 10;
        case TextStyle::caption2: return 10;
    }
    return 13;
}

FontWeight defaultWeight(TextStyle style) {
    return style == TextStyle::headline ? FontWeight::semibold : FontWeight::regular;
}
}  // namespace

double pointSize(TextStyle style, DynamicTypeSize size) { return basePointSize(style) * dynamicTypeScale(size); }

double scaledMetric(double value, TextStyle relativeTo, DynamicTypeSize size) { return value * dynamicTypeScale(size); }

// constinit makes these ready before any dynamic initialisation, so other static objects can copy
// them whatever the order of translation units.
constinit const Font Font::largeTitle{TextStyle::largeTitle};
constinit const Font Font::title{TextStyle::title};
constinit const Font Font::title2{TextStyle::title2};
constinit const Font Font::title3{TextStyle::title3};
constinit const Font Font::headline{TextStyle::headline};
constinit const Font Font::subheadline{TextStyle::subheadline};
constinit const Font Font::body{TextStyle::body};
constinit const Font Font::callout{TextStyle::callout};
constinit const Font Font::footnote{TextStyle::footnote};
constinit const Font Font::caption{TextStyle::caption};
constinit const Font Font::caption2{TextStyle::caption2};

Font Font::textStyle(TextStyle style, std::optional<FontDesign> design, std::optional<FontWeight> weight) {
    Font font;
    font.style_ = style;
    font.design_ = design.value_or(FontDesign::default_);
    // Stays empty when no weight is given, so that resolve can still choose the style's own
    // default, such as semibold for headline.
    font.weight_ = weight;
    return font;
}

Font Font::system(double size, FontWeight weight, FontDesign design) {
    Font font;
    // A default Font carries the body style; unless it is cleared, resolve would take the style
    // branch and ignore size_.
    font.style_.reset();
    font.size_ = size;
    font.weight_ = weight;
    font.design_ = design;
    return font;
}

Font Font::custom(std::string family, double size, std::optional<TextStyle> relativeTo) {
    Font font;
    font.style_.reset();
    font.size_ = size;
    font.family_ = std::make_shared<const std::string>(std::move(family));
    font.relativeTo_ = relativeTo;
    return font;
}

Font Font::weight(FontWeight weight) const {
    Font copy = *this;
    copy.weight_ = weight;
    return copy;
}

Font Font::italic() const {
    Font copy = *this;
    copy.isItalic_ = true;
    return copy;
}

Font Font::monospacedDigit() const {
    Font copy = *this;
    copy.hasMonospacedDigits_ = true;
    return copy;
}

Font Font::monospaced() const { return design(FontDesign::monospaced); }

Font Font::design(FontDesign design) const {
    Font copy = *this;
    copy.design_ = design;
    return copy;
}

// A style wins over size_: headline at xLarge gives 13 * 19 / 17, about 14.5 points, at weight
// 600.
ResolvedFont Font::resolve(DynamicTypeSize size) const {
    ResolvedFont resolved;
    if (style_) {
        resolved.pointSize = pointSize(*style_, size);
        resolved.weight = numericWeight(weight_.value_or(defaultWeight(*style_)));
    } else {
        // Without a style, the size scales only when relativeTo_ is set: a custom 17 point font at
        // xSmall becomes 14, while a system font stays 17.
        resolved.pointSize = relativeTo_ ? size_ * dynamicTypeScale(size) : size_;
        resolved.weight = numericWeight(weight_.value_or(FontWeight::regular));
    }
    resolved.design = design_;
    resolved.isItalic = isItalic_;
    resolved.hasMonospacedDigits = hasMonospacedDigits_;
    if (family_) resolved.familyName = *family_;
    return resolved;
}

ResolvedFont Font::resolve(const EnvironmentValues& environment) const {
    return resolve(environment.platform().dynamicTypeSize);
}

}  // namespace ui

namespace ui {

bool operator==(const Font& a, const Font& b) {
    // Copies share one family string, so the pointer test settles those and the case of two null
    // families; separately created fonts are compared by text.
    const bool sameFamily = a.family_ == b.family_ || (a.family_ && b.family_ && *a.family_ == *b.family_);
    // Compares descriptions, not resolved results: headline and headline.weight(semibold) differ
    // here because only one has weight_ set, though both resolve to 600.
    return sameFamily && a.style_ == b.style_ && a.size_ == b.size_ && a.weight_ == b.weight_ &&
           a.design_ == b.design_ && a.isItalic_ == b.isItalic_ && a.hasMonospacedDigits_ == b.hasMonospacedDigits_ &&
           a.relativeTo_ == b.relativeTo_;
}

}  // namespace ui
