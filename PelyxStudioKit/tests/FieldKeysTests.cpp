// Typed field keys: what they declare, how they read values (their own kind, else their
// default), the presets they write, and the mistakes they refuse to compile.

#include "PelyxStudioKit/Inspector/FieldKeys.h"

#include <type_traits>

#include <gtest/gtest.h>

#include "DODivadTokens/PelyxSpacing.h"

namespace {

enum class Style { opaque, floating, outlined };

// The defaults are chosen to be recognisable: true, 3 and the second style differ from a zero
// value or the first option, so a read that falls back to the default cannot be mistaken for one
// of those.
const ToggleKey flag{"flag", "Flag", true};
const NumberKey count{"count", "Count", {.lower = 1, .upper = 5, .step = 1, .default_ = 3}};
// The default has five characters although the limit is four. A key reading its own default
// returns it whole, while a stored value is cut to the limit.
const TextKey title{"title", "Title", {.default_ = "Hello", .maxLength = 4}};
const ColorKey tint{"tint", "Tint", PelyxRGBA(0.2, 0.4, 0.6, 1)};
const SizeKey size{"size", "Size", PelyxControlSize::large};
const ChoiceKey<Style> style{"style",
                             "Style",
                             {{Style::opaque, "opaque", "Opaque"},
                              {Style::floating, "floating", "Floating"},
                              {Style::outlined, "outlined", "Outlined"}},
                             Style::floating};

// Mistakes that must not compile: presetting a field with a value of another kind.
static_assert(std::is_invocable_v<const ToggleKey&, bool>);
// A pointer and an int both convert to bool in plain C++, so the key has to refuse them itself for
// this and the next line to hold.
static_assert(!std::is_invocable_v<const ToggleKey&, const char*>);
static_assert(!std::is_invocable_v<const ToggleKey&, int>);
static_assert(std::is_invocable_v<const NumberKey&, int>);
// A bool would otherwise convert to a number silently, so true could be stored as 1.
static_assert(!std::is_invocable_v<const NumberKey&, bool>);
static_assert(!std::is_invocable_v<const NumberKey&, std::string>);
static_assert(!std::is_invocable_v<const TextKey&, double>);
// Choices are preset by their enum value and not by the option's text id, so a misspelled id
// cannot get in this way.
static_assert(!std::is_invocable_v<const ChoiceKey<Style>&, const char*>);
static_assert(!std::is_invocable_v<const SizeKey&, Style>);
// Reading gives each key's own type.
static_assert(std::is_same_v<decltype(std::declval<InspectorValues>()[flag]), bool>);
// The expression is never evaluated, only its type is taken, so no values object is needed. The
// results are plain values and not references into the store.
static_assert(std::is_same_v<decltype(std::declval<InspectorValues>()[count]), double>);
static_assert(std::is_same_v<decltype(std::declval<InspectorValues>()[title]), std::string>);
static_assert(std::is_same_v<decltype(std::declval<InspectorValues>()[style]), Style>);

TEST(FieldKeysTests, KeysDeclareTheFieldsTheFactoriesWould) {
    EXPECT_EQ(flag.field(), InspectorField::toggle("flag", "Flag", true));
    EXPECT_EQ(count.field(), InspectorField::number("count", "Count", 1, 5, 1, 3));
    EXPECT_EQ(title.field(), InspectorField::text("title", "Title", "Hello", 4));
    EXPECT_EQ(tint.field(), InspectorField::color("tint", "Tint", PelyxRGBA(0.2, 0.4, 0.6, 1)));
    EXPECT_EQ(size.field(), InspectorField::size("size", "Size", PelyxControlSize::large));
    // The field keeps only ids and titles. The enum values stay in the key, which translates
    // between the two when reading and presetting.
    EXPECT_EQ(
        style.field(),
        InspectorField::choice("style", "Style",
                               {{"opaque", "Opaque"}, {"floating", "Floating"}, {"outlined", "Outlined"}}, "floating"));
    // Without a default the first option is the default.
    const ChoiceKey<Style> firstByDefault{
        "style", "Style", {{Style::outlined, "outlined", "Outlined"}, {Style::opaque, "opaque", "Opaque"}}};
    // Outlined is listed first but is the last enumerator, so this shows that list order decides
    // and not the numeric value.
    EXPECT_EQ(firstByDefault.defaultValue(), Style::outlined);
}

TEST(FieldKeysTests, KeysReadTheCoercedValuesOfTheirFields) {
    // The keys stand in for their fields here, and each stored value differs from its key's
    // default, so a fallback would show.
    const InspectorValues values({flag, count, title, tint, size, style},
                                 {{"flag", InspectorValue::bool_(false)},
                                  {"count", InspectorValue::number(9)},
                                  {"title", InspectorValue::text("Goodbye")},
                                  {"tint", InspectorValue::color(PelyxRGBA::black)},
                                  {"size", InspectorValue::size(PelyxControlSize::small)},
                                  {"style", InspectorValue::choice("outlined")}});
    EXPECT_FALSE(values[flag]);
    // 9 lies above the upper bound and is brought down to 5. In the next line "Goodbye" is cut to
    // its first four characters.
    EXPECT_EQ(values[count], 5);
    EXPECT_EQ(values[title], "Good");
    EXPECT_EQ(values[tint], PelyxRGBA::black);
    EXPECT_EQ(values[size], PelyxControlSize::small);
    EXPECT_EQ(values[style], Style::outlined);
}

TEST(FieldKeysTests, KeysReadTheirDefaultsFromValuesWithoutTheirFieldOrOfAnotherKind) {
    // A key read from another descriptor's values: the fields are absent, or hold another kind
    // under the same id.
    const InspectorValues absent({});
    // Every id is present but holds a kind its key does not expect, such as a toggle under "count"
    // and a number under "title".
    const InspectorValues otherKinds(
        {InspectorField::text("flag", "", "x", 9), InspectorField::toggle("count", "", true),
         InspectorField::number("title", "", 0, 1, 0, 1), InspectorField::text("tint", "", "", 9),
         InspectorField::toggle("size", "", false), InspectorField::text("style", "", "", 9)});
    for (const InspectorValues& values : {absent, otherKinds}) {
        EXPECT_TRUE(values[flag]);
        // The toggle stored under this id is true, yet the key gives 3 and not 1: a value of
        // another kind is not converted.
        EXPECT_EQ(values[count], 3);
        EXPECT_EQ(values[title], "Hello");
        EXPECT_EQ(values[tint], PelyxRGBA(0.2, 0.4, 0.6, 1));
        EXPECT_EQ(values[size], PelyxControlSize::large);
        EXPECT_EQ(values[style], Style::floating);
    }
    // An option id the key does not list reads as its default.
    const InspectorValues unknownOption({InspectorField::choice("style", "", {{"gone", "Gone"}})});
    EXPECT_EQ(unknownOption[style], Style::floating);
}

TEST(FieldKeysTests, PresetsWriteTheStoredFormUnderTheFieldId) {
    // Calling a key with a value gives an entry of field id and stored value, so a preset can be
    // written as a plain list of calls without repeating any id.
    const InspectorValueMap preset{
        flag(false),         count(4), title("Hi"), tint(PelyxRGBA::white), size(PelyxControlSize::small),
        style(Style::opaque)};
    const InspectorValueMap expected{{"flag", InspectorValue::bool_(false)},
                                     {"count", InspectorValue::number(4)},
                                     {"title", InspectorValue::text("Hi")},
                                     {"tint", InspectorValue::color(PelyxRGBA::white)},
                                     {"size", InspectorValue::size(PelyxControlSize::small)},
                                     {"style", InspectorValue::choice("opaque")}};
    EXPECT_EQ(preset, expected);
    EXPECT_EQ(style.optionID(Style::outlined), "outlined");
}

TEST(FieldKeysTests, RawValueOptionsListTheFirstCasesByTheirRawValues) {
    // The argument limits how many cases are taken, from the front. The third is at index 2, and
    // its raw value serves as both id and title.
    const auto options = rawValueOptions<PelyxSpacingStep>(3);
    ASSERT_EQ(options.size(), 3u);
    EXPECT_EQ(options[2].value, PelyxSpacingStep::sm);
    EXPECT_EQ(options[2].id, "sm");
    EXPECT_EQ(options[2].title, "sm");
    // Without a count, every case is listed.
    EXPECT_EQ(rawValueOptions<PelyxSpacingStep>().size(), allCases<PelyxSpacingStep>.size());
}

TEST(FieldKeysDeathTests, AValueOutsideTheOptionsOrNoOptionsStopTheProgram) {
    // Leaves out one enumerator, so the compiler accepts outlined as a preset although the key has
    // no option id to store for it.
    const ChoiceKey<Style> twoStyles{
        "style", "Style", {{Style::opaque, "opaque", "Opaque"}, {Style::floating, "floating", "Floating"}}};
    EXPECT_DEATH((void)twoStyles(Style::outlined), "");
    // Without options there is no first one to act as the default, so the key cannot be built at
    // all.
    EXPECT_DEATH((void)ChoiceKey<Style>("style", "Style", {}), "");
    // An explicit default must be one of the listed options, which is checked when the key is
    // built and not at the first read.
    EXPECT_DEATH((void)ChoiceKey<Style>("style", "Style", {{Style::opaque, "opaque", "Opaque"}}, Style::outlined), "");
}

}  // namespace
