/*
 * Checks how alert buttons are put in order and completed, which of them counts as the default,
 * and how the drawn row answers Return and taps. Buttons go through normalizedButtons, either the
 * validator's with explicit fallback words or the alert's own, and are then cut down to title and
 * role for comparison. That leaves the actions out, so they are checked by running them and
 * reading counters or lists captured by reference. The button row tests host normalized buttons,
 * which covers the path from alert to key press.
 */
#include "DODivadComponents/PelyxAlert.h"

#include <gtest/gtest.h>

#include "DODivadComponents/PelyxAlertValidator.h"
#include "DODivadComponents/internal/PelyxAlertButtons.h"
#include "DODivadCore/PelyxL10n.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Testing/TestHost.h"

namespace {

// The part of a button that can be compared and printed. The stream operator lets GoogleTest show
// title and role when a comparison fails, instead of raw bytes.
struct Shown {
    std::string title;
    PelyxAlertButtonRole role;
    friend bool operator==(const Shown&, const Shown&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Shown& shown) {
        return out << shown.title << " (" << rawValue(shown.role) << ")";
    }
};

std::vector<Shown> shown(const std::vector<PelyxAlertButton>& buttons) {
    std::vector<Shown> result;
    for (const PelyxAlertButton& button : buttons) result.push_back({button.title(), button.role()});
    return result;
}

// Passes fixed fallback words, so the expected titles in the validator tests do not depend on the
// language of the localized strings.
std::vector<Shown> normalized(std::vector<PelyxAlertButton> buttons, PelyxAlertStyle style = PelyxAlertStyle::alert) {
    return shown(PelyxAlertValidator::normalizedButtons(buttons, style, "OK", "Cancel"));
}

constexpr auto default_ = PelyxAlertButtonRole::default_;
constexpr auto cancel = PelyxAlertButtonRole::cancel;
constexpr auto destructive = PelyxAlertButtonRole::destructive;

}  // namespace

TEST(PelyxAlertValidatorTests, EveryDialogGetsAWayOut) {
    // With no buttons at all, the style picks the fallback: an alert gets "OK" as an ordinary
    // button, a confirmation gets "Cancel" with the cancel role.
    EXPECT_EQ(normalized({}), (std::vector<Shown>{{"OK", default_}}));
    EXPECT_EQ(normalized({}, PelyxAlertStyle::confirmation), (std::vector<Shown>{{"Cancel", cancel}}));
    // A destructive button alone is no way out, so a cancel button is appended. A cancel button
    // alone is enough, and nothing is added to it.
    EXPECT_EQ(normalized({PelyxAlertButton::destructive("Delete")}),
              (std::vector<Shown>{{"Delete", destructive}, {"Cancel", cancel}}));
    EXPECT_EQ(normalized({PelyxAlertButton::cancel("Close")}), (std::vector<Shown>{{"Close", cancel}}));
}

TEST(PelyxAlertValidatorTests, OrdersDefaultsThenDestructivesThenTheFirstCancel) {
    // Of two cancel buttons the first, "A", keeps its role and moves to the end. "B" is demoted to
    // an ordinary button and stands after "Save", as it did in the input.
    EXPECT_EQ(normalized({PelyxAlertButton::cancel("A"), PelyxAlertButton("Save"),
                          PelyxAlertButton::destructive("Discard"), PelyxAlertButton::cancel("B")}),
              (std::vector<Shown>{{"Save", default_}, {"B", default_}, {"Discard", destructive}, {"A", cancel}}));
    // No cancel button is given here, so the fallback "Cancel" is added after "Save" has been
    // moved ahead of "Delete".
    EXPECT_EQ(normalized({PelyxAlertButton::destructive("Delete"), PelyxAlertButton("Save")}),
              (std::vector<Shown>{{"Save", default_}, {"Delete", destructive}, {"Cancel", cancel}}));
}

TEST(PelyxAlertValidatorTests, ADemotedCancelKeepsItsAction) {
    int secondCancelRuns = 0;
    // "B" is the second cancel button, so it comes out as an ordinary one in front of "A". That is
    // why index 0 below is "B", although it was passed in last.
    auto buttons = PelyxAlertValidator::normalizedButtons(
        std::vector{PelyxAlertButton::cancel("A"), PelyxAlertButton::cancel("B", [&] { ++secondCancelRuns; })},
        PelyxAlertStyle::alert, "OK", "Cancel");
    // ASSERT ends the test here if the size is wrong, so the indexing below cannot run past the
    // end.
    ASSERT_EQ(buttons.size(), 2u);
    buttons[0].perform();
    EXPECT_EQ(secondCancelRuns, 1);
}

TEST(PelyxAlertValidatorTests, DefaultButtonIsTheFirstOrdinaryElseTheFirstCancel) {
    using Buttons = std::vector<PelyxAlertButton>;
    // The destructive button at index 0 is passed over, and "Save" at index 1 wins over "Later" at
    // index 2 because it comes first.
    EXPECT_EQ(PelyxAlertValidator::defaultButtonIndex(Buttons{PelyxAlertButton::destructive("Delete"),
                                                              PelyxAlertButton("Save"), PelyxAlertButton("Later")}),
              1u);
    EXPECT_EQ(PelyxAlertValidator::defaultButtonIndex(
                  Buttons{PelyxAlertButton::destructive("Delete"), PelyxAlertButton::cancel()}),
              1u);
    // A destructive button does not become the default even when it is the sole one; the result is
    // empty, as it is for an empty list.
    EXPECT_EQ(PelyxAlertValidator::defaultButtonIndex(Buttons{PelyxAlertButton::destructive("Delete")}), std::nullopt);
    EXPECT_EQ(PelyxAlertValidator::defaultButtonIndex(Buttons{}), std::nullopt);
}

TEST(PelyxAlertTests, NormalizedButtonsUseTheKitsWords) {
    // Compares with the localized lookups, so these two checks hold in whatever language the
    // strings come out.
    EXPECT_EQ(shown(PelyxAlert("Saved").normalizedButtons()),
              (std::vector<Shown>{{PelyxL10n::string(PelyxL10n::Key::ok), default_}}));
    EXPECT_EQ(shown(PelyxAlert("Delete?", std::nullopt, PelyxAlertStyle::confirmation).normalizedButtons()),
              (std::vector<Shown>{{PelyxL10n::string(PelyxL10n::Key::cancel), cancel}}));
    // Compares with a literal, so unlike the checks above this one needs the strings to come out
    // in English.
    EXPECT_EQ(PelyxAlertButton::cancel().title(), "Cancel");
}

TEST(PelyxAlertTests, AlertsWithoutIdGetDistinctIds) {
    // Both alerts have the same title, so an id derived from the content alone would fail. An id
    // that is passed in is kept as it is.
    EXPECT_NE(PelyxAlert("a").id(), PelyxAlert("a").id());
    EXPECT_EQ(PelyxAlert("a", std::nullopt, PelyxAlertStyle::alert, {}, "fixed").id(), "fixed");
}

TEST(PelyxAlertButtonsTests, ReturnChoosesTheDefaultOrdinaryButtonOnly) {
    std::vector<std::string> chosen;
    // Builds an action that appends its name to the list. The name is captured by value because
    // the parameter is gone by the time the action runs; the list is captured by reference and
    // must outlive the buttons.
    const auto record = [&chosen](std::string name) { return [&chosen, name] { chosen.push_back(name); }; };
    const PelyxAlert alert("Unsaved changes", std::nullopt, PelyxAlertStyle::alert,
                           {PelyxAlertButton::cancel("Keep editing", record("cancel")),
                            PelyxAlertButton("Save", PelyxAlertButtonRole::default_, record("save")),
                            PelyxAlertButton::destructive("Discard", record("discard"))});
    ui::TestHost shown(ui::HStack({pelyx_components::PelyxAlertButtons{.buttons = alert.normalizedButtons()}}),
                       {.size = {500, 200}});
    // Normalizing has put "Save" first, then "Discard", then "Keep editing". Return must run
    // "Save" and nothing else.
    shown.pressKey(ui::KeyEquivalent::return_);
    EXPECT_EQ(chosen, std::vector<std::string>{"save"});
    // The list is not cleared after Return, so "save" stays in front and the two taps append
    // "discard" and "cancel" in the order they are made.
    shown.find(ui::byLabel("Discard")).tap();
    shown.find(ui::byLabel("Keep editing")).tap();
    EXPECT_EQ(chosen, (std::vector<std::string>{"save", "discard", "cancel"}));

    // A lone cancel button is the default one, yet Return does not choose it.
    std::vector<std::string> cancelled;
    const PelyxAlert onlyCancel("Stop?", std::nullopt, PelyxAlertStyle::alert,
                                {PelyxAlertButton::cancel("Close", [&cancelled] { cancelled.push_back("close"); })});
    ui::TestHost lone(ui::HStack({pelyx_components::PelyxAlertButtons{.buttons = onlyCancel.normalizedButtons()}}),
                      {.size = {500, 200}});
    lone.pressKey(ui::KeyEquivalent::return_);
    EXPECT_TRUE(cancelled.empty());
}
