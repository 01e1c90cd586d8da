/*
 * Builds text values, each a shared, constant vector of segments that hold a source kind, a string
 * and attributes. A modifier leaves its Text as it was: withAttributes copies the segments, edits
 * the copy and wraps it in a new Text, and + joins two vectors in the same way. Most modifiers
 * fill only what is still unset, so the call nearest the text wins over those further out.
 */
#include "Platform/UI/Text.h"

#include "Platform/Foundation/Bundle.h"
#include "Platform/Foundation/Markdown.h"
#include "Platform/UI/Extension/TextElement.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/ShapeStyle.h"

namespace ui {

Text::Text(std::string verbatim)
    : storage_(std::make_shared<const std::vector<TextSegment>>(
          std::vector<TextSegment>{TextSegment{TextSegment::Source::verbatim, std::move(verbatim), {}}})) {}

// Keeps the key itself; nothing is looked up here.
Text::Text(const LocalizedStringKey& key)
    : storage_(std::make_shared<const std::vector<TextSegment>>(
          std::vector<TextSegment>{TextSegment{TextSegment::Source::localizedKey, key.key, {}}})) {}

Text Text::localized(std::string key) { return Text(LocalizedStringKey{std::move(key)}); }

Text Text::markdown(std::string markdown) {
    Text text;
    text.storage_ = std::make_shared<const std::vector<TextSegment>>(
        std::vector<TextSegment>{TextSegment{TextSegment::Source::markdown, std::move(markdown), {}}});
    return text;
}

// Without storage there are no segments. Otherwise the reference lasts only as long as some Text
// holds the storage.
const std::vector<TextSegment>& Text::segments() const {
    static const std::vector<TextSegment> none;
    return storage_ ? *storage_ : none;
}

template <class Apply>
Text Text::withAttributes(Apply&& apply) const {
    // `this->` is needed because the local `segments` already hides the method in its own
    // initializer.
    auto segments = std::make_shared<std::vector<TextSegment>>(this->segments());
    // With no segments `apply` never runs, so the attribute is kept nowhere.
    for (auto& segment : *segments) apply(segment.attributes);
    Text result;
    result.storage_ = std::move(segments);
    return result;
}

Text Text::font(const Font& font) const {
    auto shared = std::make_shared<const Font>(font);
    return withAttributes([&](TextAttributes& a) {
        // In (Text("a").font(x) + Text("b")).font(y), "a" keeps x and "b" gets y.
        if (!a.font) a.font = shared;
    });
}

Text Text::fontWeight(FontWeight weight) const {
    return withAttributes([&](TextAttributes& a) {
        if (!a.weight) a.weight = weight;
    });
}

Text Text::bold(bool isActive) const {
    // Sets no weight at all, so a fontWeight further out can still take effect.
    if (!isActive) return *this;
    return fontWeight(FontWeight::bold);
}

Text Text::italic(bool isActive) const {
    return withAttributes([&](TextAttributes& a) {
        if (!a.isItalic) a.isItalic = isActive;
    });
}

Text Text::monospacedDigit() const {
    return withAttributes([&](TextAttributes& a) {
        if (!a.hasMonospacedDigits) a.hasMonospacedDigits = true;
    });
}

Text Text::foregroundStyle(const ShapeStyle& style) const {
    auto shared = std::make_shared<const ShapeStyle>(style);
    return withAttributes([&](TextAttributes& a) {
        if (!a.foregroundStyle) a.foregroundStyle = shared;
    });
}

Text Text::foregroundColor(const Color& color) const { return foregroundStyle(ShapeStyle(color)); }

Text Text::tracking(double points) const {
    return withAttributes([&](TextAttributes& a) {
        if (!a.tracking) a.tracking = points;
    });
}

Text Text::baselineOffset(double points) const {
    return withAttributes([&](TextAttributes& a) {
        if (!a.baselineOffset) a.baselineOffset = points;
    });
}

Text Text::underline(bool isActive) const {
    // Once on, the underline stays on: a later underline(false) does not remove it. strikethrough
    // works alike.
    return withAttributes([&](TextAttributes& a) { a.isUnderlined = a.isUnderlined || isActive; });
}

Text Text::strikethrough(bool isActive) const {
    return withAttributes([&](TextAttributes& a) { a.isStruckThrough = a.isStruckThrough || isActive; });
}

Text operator+(const Text& a, const Text& b) {
    auto segments = std::make_shared<std::vector<TextSegment>>(a.segments());
    // The copy is a vector of its own, so t + t does not insert a vector into itself.
    segments->insert(segments->end(), b.segments().begin(), b.segments().end());
    Text result;
    result.storage_ = std::move(segments);
    return result;
}

namespace {
// Each font or foregroundStyle call allocates its own object, so pointers alone would make equally
// styled texts unequal. Two nulls are equal; one null is not equal to a value.
template <class T>
bool haveEqualValues(const std::shared_ptr<const T>& a, const std::shared_ptr<const T>& b) {
    return a == b || (a && b && *a == *b);
}
}  // namespace

// An attribute missing from this list would not count when texts are compared.
bool operator==(const TextAttributes& a, const TextAttributes& b) {
    return haveEqualValues(a.font, b.font) && a.weight == b.weight && a.isItalic == b.isItalic &&
           a.hasMonospacedDigits == b.hasMonospacedDigits && haveEqualValues(a.foregroundStyle, b.foregroundStyle) &&
           a.tracking == b.tracking && a.baselineOffset == b.baselineOffset && a.isUnderlined == b.isUnderlined &&
           a.isStruckThrough == b.isStruckThrough && a.isCode == b.isCode && a.link == b.link;
}

// Copies sharing storage are settled by the pointer. Segments are compared one by one, so
// Text("ab") differs from Text("a") + Text("b").
bool operator==(const Text& a, const Text& b) { return a.storage_ == b.storage_ || a.segments() == b.segments(); }

std::string Text::plainText() const {
    std::string text;
    for (const auto& segment : segments()) text += detail::segmentText(segment);
    return text;
}

Text::operator View() const { return detail::TextElement::make(*this); }

}  // namespace ui
