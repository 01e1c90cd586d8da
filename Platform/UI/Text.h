#pragma once

// ui::Text: a run of styled text, shown verbatim, looked up as a localised key in the
// application's main bundle (table "Localizable"), or read from inline Markdown. Texts
// concatenate with `+` into one paragraph of differently styled runs; the text-level
// modifiers below return a Text so they can be combined that way.
//
//   ui::Text(name)                                   // verbatim
//   ui::Text::localized("Preview")                   // main-bundle key (inline Markdown allowed)
//   ui::Text::markdown("Use **bold** and `code`")
//   ui::Text("Total: ").bold() + ui::Text(value).foregroundStyle(ui::ShapeStyle::secondary)
//
// As a view, text wraps to the width offered, within the environment's line limit, and is
// truncated (tail, head or middle) when it cannot fit.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/UI/View.h"

namespace ui {

// A key of the application's main text table, for APIs that take either a key or verbatim
// text.
struct LocalizedStringKey {
    std::string key;
};

// Per-run attributes; unset ones come from the environment when the text is shown.
struct TextAttributes {
    std::shared_ptr<const Font> font;
    std::optional<FontWeight> weight;
    std::optional<bool> isItalic;
    std::optional<bool> hasMonospacedDigits;
    std::shared_ptr<const ShapeStyle> foregroundStyle;
    std::optional<double> tracking;
    std::optional<double> baselineOffset;
    bool isUnderlined = false;
    bool isStruckThrough = false;
    bool isCode = false;  // monospaced code span
    std::optional<std::string> link;

    // Fonts and styles compare by value, not by where they are kept.
    friend bool operator==(const TextAttributes& a, const TextAttributes& b);
};

// One piece of a Text before the environment resolves it.
struct TextSegment {
    enum class Source : std::uint8_t { verbatim, localizedKey, markdown };
    Source source = Source::verbatim;
    std::string text;
    TextAttributes attributes;

    friend bool operator==(const TextSegment&, const TextSegment&) = default;
};

class Text : public ViewModifiers<Text> {
public:
    Text() = default;
    // Shown exactly as given.
    Text(std::string verbatim);
    Text(const char* verbatim) : Text(std::string(verbatim)) {}
    explicit Text(const LocalizedStringKey& key);
    // The main bundle's text for `key` (the key itself when there is none), read as inline
    // Markdown.
    static Text localized(std::string key);
    static Text markdown(std::string markdown);

    // Text-level styling: applies to the runs that do not set it themselves.
    Text font(const Font& font) const;
    Text fontWeight(FontWeight weight) const;
    Text bold(bool isActive = true) const;
    Text italic(bool isActive = true) const;
    Text monospacedDigit() const;
    Text foregroundStyle(const ShapeStyle& style) const;
    Text foregroundColor(const Color& color) const;
    Text tracking(double points) const;
    Text kerning(double points) const { return tracking(points); }
    Text baselineOffset(double points) const;
    Text underline(bool isActive = true) const;
    Text strikethrough(bool isActive = true) const;

    friend Text operator+(const Text& a, const Text& b);
    // The same runs from the same sources with the same styling (what a key reads is the
    // environment's to say).
    friend bool operator==(const Text& a, const Text& b);

    const std::vector<TextSegment>& segments() const;
    // The text with keys looked up and Markdown read, without styling (accessibility labels,
    // tests).
    std::string plainText() const;
    bool isEmpty() const { return !storage_ || storage_->empty(); }

    operator View() const;

private:
    template <class Apply>
    Text withAttributes(Apply&& apply) const;
    std::shared_ptr<const std::vector<TextSegment>> storage_;
};

}  // namespace ui
