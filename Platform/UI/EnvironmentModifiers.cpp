/*
 * Gives a subtree a changed environment. The modifier functions go through writeKey when they set
 * a value outright, or changeKey when the result depends on the inherited one; both hand
 * environmentWriter a callback, the value it depends on and a comparer. On update the element runs
 * the callback on a copy of its own environment if the input or the value may have changed, and
 * passes the stored result to its child.
 */
#include "Platform/UI/Button.h"
#include "Platform/UI/internal/EnvironmentWriterElement.h"

namespace ui::detail {

void EnvironmentWriterElement::update(Evaluation& evaluation) {
    const EnvironmentWriterData& writer = data();
    // The write is skipped only if every test holds. A null comparer or value fails them, so a
    // transformEnvironment callback runs on every update.
    const bool isUnchanged = lastValue_ && lastKey_ == writer.key && writer.equals &&
                             lastInput_.isIdentical(environment()) &&
                             writer.equals(lastValue_.get(), writer.value.get());
    if (!isUnchanged) {
        // Written to a copy, so the element's own environment stays as inherited and can be
        // compared next time.
        EnvironmentValues output = environment();
        writer.write(output);
        lastInput_ = environment();
        lastOutput_ = std::move(output);
        lastValue_ = writer.value;
        lastKey_ = writer.key;
    }
    // When nothing changed, the child gets the same stored values as before, so a writer nested
    // inside sees an identical input and can skip its own write.
    reconcileOnlyChild(writer.content, lastOutput_, evaluation);
}

View environmentWriter(const View& content, const TypeTag* key, std::function<void(EnvironmentValues&)> write,
                       std::shared_ptr<const void> value, EqualsFunction equals) {
    return wrap<EnvironmentWriterElement>(content,
                                          EnvironmentWriterData{{}, key, std::move(write), std::move(value), equals});
}

namespace {

// Writes a platform key with a value that compares.
template <class Key>
View writeKey(const View& content, typename Key::Value value) {
    using Value = typename Key::Value;
    // The callback and the comparison share this one object, so what is compared is what gets
    // written.
    auto shared = std::make_shared<const Value>(std::move(value));
    return environmentWriter(
        content, &typeTag<Key>, [shared](EnvironmentValues& environment) { environment.set<Key>(*shared); }, shared,
        equalsFunction<Value>());
}

// Changes a platform value from the inherited one; `parameter` is what the change depends on.
template <class Key, class Parameter, class Change>
View changeKey(const View& content, Parameter parameter, Change change) {
    // The parameter is compared instead of the result. The result also depends on the inherited
    // value, but the element checks that input separately.
    auto shared = std::make_shared<const Parameter>(parameter);
    return environmentWriter(
        content, &typeTag<Key>,
        [shared, change](EnvironmentValues& environment) {
            // The environment here is still a copy of the inherited one, so the change starts from
            // the ancestors' value.
            auto value = environment.get<Key>();
            change(value, *shared);
            environment.set<Key>(std::move(value));
        },
        shared, equalsFunction<Parameter>());
}

}  // namespace

View font(const View& content, const Font& font) { return writeKey<FontKey>(content, font); }
View fontWeight(const View& content, FontWeight weight) { return writeKey<FontWeightKey>(content, weight); }
View fontDesign(const View& content, FontDesign design) { return writeKey<FontDesignKey>(content, design); }

View bold(const View& content, bool isActive) {
    // An inactive bold leaves the weight alone: bold(false) inside bold(true) is still bold.
    return changeKey<FontWeightKey>(content, isActive, [](std::optional<FontWeight>& weight, bool active) {
        if (active) weight = FontWeight::bold;
    });
}

// Unlike bold, this replaces the inherited flag, so italic(false) inside italic(true) is upright.
View italic(const View& content, bool isActive) { return writeKey<ItalicKey>(content, isActive); }
View monospacedDigit(const View& content) { return writeKey<MonospacedDigitKey>(content, true); }

View foregroundStyle(const View& content, const ShapeStyle& primary, const ShapeStyle* secondary,
                     const ShapeStyle* tertiary) {
    // A null secondary or tertiary style is stored as nullopt. The record replaces the inherited
    // one whole, so levels set further out are not merged in.
    ForegroundStyles styles{primary, secondary ? std::optional<ShapeStyle>(*secondary) : std::nullopt,
                            tertiary ? std::optional<ShapeStyle>(*tertiary) : std::nullopt};
    return writeKey<ForegroundStyleKey>(content, std::optional<ForegroundStyles>(std::move(styles)));
}

View foregroundColor(const View& content, const Color& color) {
    return foregroundStyle(content, ShapeStyle(color), nullptr, nullptr);
}
// Writing nullopt is a real write: it hides a tint set further out.
View tint(const View& content, const std::optional<Color>& color) { return writeKey<TintKey>(content, color); }
View lineLimit(const View& content, const LineLimit& limit) { return writeKey<LineLimitKey>(content, limit); }
View multilineTextAlignment(const View& content, TextAlignment alignment) {
    return writeKey<MultilineTextAlignmentKey>(content, alignment);
}
View truncationMode(const View& content, TruncationMode mode) { return writeKey<TruncationModeKey>(content, mode); }
View minimumScaleFactor(const View& content, double factor) { return writeKey<MinimumScaleFactorKey>(content, factor); }
View textCase(const View& content, std::optional<TextCase> textCase) {
    return writeKey<TextCaseKey>(content, textCase);
}
View tracking(const View& content, double points) { return writeKey<TrackingKey>(content, points); }
View lineSpacing(const View& content, double points) { return writeKey<LineSpacingKey>(content, points); }
View textSelection(const View& content, bool isEnabled) { return writeKey<TextSelectionKey>(content, isEnabled); }
View controlSize(const View& content, ControlSize size) { return writeKey<ControlSizeKey>(content, size); }
View imageScale(const View& content, ImageScale scale) { return writeKey<ImageScaleKey>(content, scale); }
View symbolRenderingMode(const View& content, SymbolRenderingMode mode) {
    return writeKey<SymbolRenderingModeKey>(content, mode);
}

View symbolEffect(const View& content, SymbolEffect effect, bool isActive) {
    // An inactive effect writes nullopt, which also ends an effect inherited from further out.
    return writeKey<SymbolEffectKey>(content, isActive ? std::optional<SymbolEffect>(effect) : std::nullopt);
}

// A disabled subtree stays disabled whatever its descendants say.
View disabled(const View& content, bool isDisabled) {
    // With disabled(true) outside and disabled(false) inside, the inner change computes false &&
    // true, which is false.
    return changeKey<IsEnabledKey>(content, isDisabled,
                                   [](bool& isEnabled, bool disabled) { isEnabled = isEnabled && !disabled; });
}

View dynamicTypeSize(const View& content, DynamicTypeSize size) { return writeKey<DynamicTypeSizeKey>(content, size); }
View redacted(const View& content, bool isPlaceholder) { return writeKey<RedactedKey>(content, isPlaceholder); }

View scrollIndicators(const View& content, Visibility visibility) {
    return writeKey<ScrollIndicatorsKey>(content, visibility);
}
// The flag is inverted and written outright, so scrollDisabled(false) turns scrolling back on
// inside a subtree where it was disabled.
View scrollDisabled(const View& content, bool isDisabled) { return writeKey<IsScrollEnabledKey>(content, !isDisabled); }
View buttonStyle(const View& content, std::shared_ptr<const ButtonStyle> style) {
    // Shared pointers compare by address, so a new style object on each update counts as a change
    // even if it looks the same.
    return writeKey<ButtonStyleKey>(content, std::move(style));
}

}  // namespace ui::detail
