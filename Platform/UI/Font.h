#pragma once

// ui::Font: a text style or an explicit size, with weight, design, italic and digit options;
// resolved per environment (dynamic type size) into the ResolvedFont the text engine uses.
//
//   ui::Font::headline                          // 13 pt semibold at the default text size
//   ui::Font::system(12, ui::FontWeight::bold, ui::FontDesign::monospaced)
//   ui::Font::footnote.bold()
//
// Text styles have the desktop sizes at the default dynamic type size (large title 26,
// title 22, title 2 17, title 3 15, headline 13 semibold, body 13, callout 12, subheadline
// 11, footnote 10, caption 10, caption 2 10) and scale with the environment's dynamic type
// size; `system(size)` fonts do not scale.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ui {

class EnvironmentValues;

enum class FontWeight : std::uint8_t { ultraLight, thin, light, regular, medium, semibold, bold, heavy, black };
// The CSS/OpenType weight number of a weight (100...900).
int numericWeight(FontWeight weight);

enum class FontDesign : std::uint8_t { default_, rounded, serif, monospaced };

enum class TextStyle : std::uint8_t {
    largeTitle,
    title,
    title2,
    title3,
    headline,
    subheadline,
    body,
    callout,
    footnote,
    caption,
    caption2,
};

// The user's preferred text size, smallest to largest.
enum class DynamicTypeSize : std::uint8_t {
    xSmall,
    small,
    medium,
    large,
    xLarge,
    xxLarge,
    xxxLarge,
    accessibility1,
    accessibility2,
    accessibility3,
    accessibility4,
    accessibility5,
};

// The factor text styles are scaled by at a dynamic type size (1 at `large`, the default).
double dynamicTypeScale(DynamicTypeSize size);
// The point size of a text style at a dynamic type size.
double pointSize(TextStyle style, DynamicTypeSize size = DynamicTypeSize::large);
// A length scaled like a text style (a scaled metric): `value` at the default size.
double scaledMetric(double value, TextStyle relativeTo, DynamicTypeSize size);

// A font fixed for one environment: what the text engine measures and the renderer draws.
struct ResolvedFont {
    double pointSize = 13;
    int weight = 400;  // 100...900
    FontDesign design = FontDesign::default_;
    bool isItalic = false;
    bool hasMonospacedDigits = false;
    std::string familyName;  // a custom family, or empty for the system faces of `design`

    friend bool operator==(const ResolvedFont&, const ResolvedFont&) = default;
};

class Font {
public:
    static const Font largeTitle, title, title2, title3, headline, subheadline, body, callout, footnote, caption,
        caption2;

    // The body text style.
    constexpr Font() = default;
    static Font textStyle(TextStyle style, std::optional<FontDesign> design = std::nullopt,
                          std::optional<FontWeight> weight = std::nullopt);
    // A fixed size in points that does not follow the dynamic type size.
    static Font system(double size, FontWeight weight = FontWeight::regular, FontDesign design = FontDesign::default_);
    // A named family at a size, scaled like `relativeTo` when given.
    static Font custom(std::string family, double size, std::optional<TextStyle> relativeTo = std::nullopt);

    Font weight(FontWeight weight) const;
    Font bold() const { return weight(FontWeight::bold); }
    Font italic() const;
    Font monospacedDigit() const;
    Font monospaced() const;
    Font design(FontDesign design) const;

    ResolvedFont resolve(DynamicTypeSize size) const;
    ResolvedFont resolve(const EnvironmentValues& environment) const;

    std::optional<TextStyle> textStyleValue() const { return style_; }
    friend bool operator==(const Font& a, const Font& b);

private:
    constexpr explicit Font(TextStyle style) : style_(style) {}

    std::optional<TextStyle> style_ = TextStyle::body;
    double size_ = 0;  // fixed size when no style, base size for custom fonts
    std::optional<FontWeight> weight_;
    FontDesign design_ = FontDesign::default_;
    bool isItalic_ = false;
    bool hasMonospacedDigits_ = false;
    std::shared_ptr<const std::string> family_;  // custom family (shared so fonts stay constant-initialisable)
    std::optional<TextStyle> relativeTo_;
};

}  // namespace ui
