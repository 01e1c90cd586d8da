/*
 * Tests the rules a field's text must pass and the choice of message to show. A rule answers with
 * a message when it fails and with nullopt when it passes; a validation asks its rules in order,
 * and displayedMessage() weighs the answer against the trigger, the end of editing and an error
 * given from outside. The input configuration presets are checked at the end by comparing them
 * with one another.
 */
#include "DODivadForms/PelyxFieldValidation.h"

#include <gtest/gtest.h>

#include "DODivadCore/PelyxL10n.h"
#include "DODivadForms/PelyxTextInputConfiguration.h"

namespace {

// Filled during static initialization, so the string lookup has to work before main() and uses the
// language preferred at that moment.
const std::string requiredMessage = PelyxL10n::string(PelyxL10n::Key::fieldRequired);

std::string tooShort(int count) { return PelyxL10n::format(PelyxL10n::Key::fieldTooShort, {count}); }

}  // namespace

TEST(PelyxFieldRuleTests, RulesCountCharactersAndLetTheEmptyTextThroughUnlessRequired) {
    // Each family is five code points, three people and two joiners, yet counts as one character,
    // so the text is exactly three long.
    const std::string threeFamilies =
        "👨‍👩‍👧👨‍👩‍👧👨‍👩‍👧";  // many code points each
    struct Case {
        const char* name;
        PelyxFieldRule rule;
        std::string text;
        std::optional<std::string> message;
    };
    // The decomposed é tells characters from code points: two of them are four code points, which
    // would pass a minimum of 3, but they count as two and fail. A maximum of -1 fails even the
    // empty text, since 0 is more than -1. An own message of "" is still a failure, because only
    // nullopt means the rule passed.
    const Case cases[] = {
        {"min passes empty", PelyxFieldRule::minLength(3), "", std::nullopt},
        {"min fails two", PelyxFieldRule::minLength(3), "ab", tooShort(3)},
        {"min counts emoji as one", PelyxFieldRule::minLength(3), threeFamilies, std::nullopt},
        {"min counts decomposed é as one", PelyxFieldRule::minLength(3), "e\u0301e\u0301", tooShort(3)},
        {"max 0 passes empty", PelyxFieldRule::maxLength(0), "", std::nullopt},
        {"max 0 fails a letter", PelyxFieldRule::maxLength(0), "a",
         PelyxL10n::format(PelyxL10n::Key::fieldTooLong, {0})},
        {"negative max fails empty", PelyxFieldRule::maxLength(-1), "",
         PelyxL10n::format(PelyxL10n::Key::fieldTooLong, {-1})},
        {"required fails blanks", PelyxFieldRule::required(), " \n\t ", requiredMessage},
        {"required passes a padded letter", PelyxFieldRule::required(), "  a  ", std::nullopt},
        {"own message replaces default", PelyxFieldRule::required("Needed"), "", "Needed"},
        {"own empty message still fails", PelyxFieldRule::minLength(2, ""), "a", ""},
        {"predicate default message", PelyxFieldRule::predicate(std::nullopt, [](const std::string&) { return false; }),
         "x", PelyxL10n::string(PelyxL10n::Key::error)},
    };
    for (const Case& c : cases) EXPECT_EQ(c.rule.message(c.text), c.message) << c.name;
}

// The counter shows that the empty text passes without the predicate being run: it is 0 after ""
// and 2 after "12a" and "12".
TEST(PelyxFieldRuleTests, APredicateIsNeverAskedAboutTheEmptyText) {
    int calls = 0;
    const PelyxFieldRule rule = PelyxFieldRule::predicate("Digits only", [&calls](const std::string& text) {
        ++calls;
        return text.find_first_not_of("0123456789") == std::string::npos;
    });
    EXPECT_EQ(rule.message(""), std::nullopt);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(rule.message("12a"), "Digits only");
    EXPECT_EQ(rule.message("12"), std::nullopt);
    EXPECT_EQ(calls, 2);
}

TEST(PelyxFieldValidationTests, TheFirstFailingRuleInListOrderSpeaks) {
    const PelyxFieldValidation requiredFirst({PelyxFieldRule::required(), PelyxFieldRule::minLength(8)});
    const PelyxFieldValidation minFirst({PelyxFieldRule::minLength(8), PelyxFieldRule::required()});
    EXPECT_EQ(requiredFirst.firstMessage(""), requiredMessage);
    EXPECT_EQ(minFirst.firstMessage(""), requiredMessage) << "the empty text passes minLength";
    // Five characters are too few for 8 but satisfy `required`, so the length rule speaks here
    // although it was silent for the empty text.
    EXPECT_EQ(minFirst.firstMessage("short"), tooShort(8));
    EXPECT_TRUE(minFirst.isValid("long enough"));
    EXPECT_TRUE(requiredFirst.isRequired());
    // A minimum of 1 does not make a field required, because a length rule lets the empty text
    // pass.
    EXPECT_FALSE(PelyxFieldValidation({PelyxFieldRule::minLength(1)}).isRequired());
    EXPECT_FALSE(PelyxFieldValidation::none().isRequired());
}

TEST(PelyxFieldValidationTests, TheDisplayedMessageFollowsTheTriggerAndAGivenErrorAlwaysWins) {
    using Trigger = PelyxValidationTrigger;
    const PelyxFieldValidation validation({PelyxFieldRule::required()});
    struct Case {
        Trigger trigger;
        bool finished;
        std::optional<std::string> errorMessage;
        std::optional<std::string> shown;
    };
    // The text is empty in every case, so the rule always fails and only the trigger, the finished
    // flag and the given error vary. A given error of "" counts as none: with `never` nothing
    // shows, with `always` the rule's message does.
    const Case cases[] = {
        {Trigger::always, false, std::nullopt, requiredMessage},
        {Trigger::afterEditing, false, std::nullopt, std::nullopt},
        {Trigger::afterEditing, true, std::nullopt, requiredMessage},
        {Trigger::never, true, std::nullopt, std::nullopt},
        {Trigger::never, false, "", std::nullopt},
        {Trigger::always, false, "", requiredMessage},
        {Trigger::never, false, "Taken", "Taken"},
        {Trigger::afterEditing, false, "Taken", "Taken"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(validation.displayedMessage("", c.trigger, c.finished, c.errorMessage), c.shown)
            << rawValue(c.trigger) << " finished " << c.finished;
    }
    EXPECT_EQ(fromRawValue<Trigger>("afterEditing"), Trigger::afterEditing);
    // Raw values are matched with their case, so a capital A finds nothing.
    EXPECT_EQ(fromRawValue<Trigger>("AfterEditing"), std::nullopt);
}

TEST(PelyxTextInputConfigurationTests, PresetsDifferWhereTheirFieldsDo) {
    EXPECT_NE(PelyxTextInputConfiguration::standard(), PelyxTextInputConfiguration::name());
    EXPECT_EQ(PelyxTextInputConfiguration::standard().keyboard, PelyxTextInputConfiguration::name().keyboard);
    // Clearing one field of a copy must make it unequal, which shows that the comparison includes
    // contentKind.
    PelyxTextInputConfiguration email = PelyxTextInputConfiguration::email();
    email.contentKind.reset();
    EXPECT_NE(email, PelyxTextInputConfiguration::email());
    EXPECT_EQ(PelyxTextInputConfiguration::number().contentKind, std::nullopt);
    EXPECT_EQ(rawValue(PelyxTextContentKind::oneTimeCode), "oneTimeCode");
    // Adding or removing a content kind changes this count, so it has to be updated with the enum.
    EXPECT_EQ(allCases<PelyxTextContentKind>.size(), 13u);
}
