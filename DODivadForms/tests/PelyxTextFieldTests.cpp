#include "DODivadForms/PelyxTextField.h"

#include <gtest/gtest.h>

#include "DODivadCore/PelyxL10n.h"
#include "DODivadTesting/KitTestHost.h"
#include "DODivadTesting/Owned.h"
#include "FormsTestSupport.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/TextInputTraits.h"

using kit_test::Owned;

namespace {

const std::string fieldRequiredMessage = PelyxL10n::string(PelyxL10n::Key::fieldRequired);
const std::string spokenEmail = "Email, " + PelyxL10n::string(PelyxL10n::Key::required);

ui::View emailField(const Owned<std::string>& email, PelyxTextField::Options options = {}) {
    if (options.validation.rules().empty()) options.validation = PelyxFieldValidation({PelyxFieldRule::required()});
    return ui::VStack({PelyxTextField(ui::Text("Email"), email.binding(), std::move(options)),
                       PelyxTextField(ui::Text("Name"), Owned<std::string>("").binding())});
}

}  // namespace

TEST(PelyxTextFieldTests, ARequiredFieldShowsItsMarkSpeaksItAndWaitsForTheEndOfEditing) {
    Owned<std::string> email("");
    auto host = kit_test::host(emailField(email, {.successMessage = "Looks good"}));
    EXPECT_TRUE(host->find(ui::byText("*")).exists());
    ui::TestElement field = host->find(ui::byLabel(spokenEmail));
    EXPECT_FALSE(host->find(ui::byText(fieldRequiredMessage)).exists());
    EXPECT_TRUE(host->find(ui::byText("Looks good")).exists()) << "held-back rules leave the success message";

    field.focus();
    host->pressTab();
    EXPECT_TRUE(host->find(ui::byText(fieldRequiredMessage)).exists()) << "leaving the field finishes editing";
    EXPECT_FALSE(host->find(ui::byText("Looks good")).exists());
    EXPECT_TRUE(host->find(ui::bySymbol("exclamationmark.circle.fill")).exists());

    field.typeText("ada@example.com");
    EXPECT_EQ(email.get(), "ada@example.com");
    EXPECT_FALSE(host->find(ui::byText(fieldRequiredMessage)).exists());
    EXPECT_TRUE(host->find(ui::byText("Looks good")).exists());
    EXPECT_TRUE(host->find(ui::bySymbol("checkmark.circle.fill")).exists());
}

TEST(PelyxTextFieldTests, ReturnFinishesEditingAndTriggersDecideWhenRulesSpeak) {
    const PelyxFieldValidation shortRule({PelyxFieldRule::minLength(4, "Too short")});
    Owned<std::string> name("");
    auto always =
        kit_test::host(emailField(name, {.validation = shortRule, .trigger = PelyxValidationTrigger::always}));
    always->find(ui::byLabel("Email")).typeText("ab");
    EXPECT_TRUE(always->find(ui::byText("Too short")).exists()) << "shown while typing";
    always->typeText("cd");
    EXPECT_FALSE(always->find(ui::byText("Too short")).exists());

    Owned<std::string> other("");
    auto after = kit_test::host(emailField(other, {.validation = shortRule}));
    after->find(ui::byLabel("Email")).typeText("ab");
    EXPECT_FALSE(after->find(ui::byText("Too short")).exists());
    after->pressKey(ui::KeyEquivalent::return_);
    EXPECT_TRUE(after->find(ui::byText("Too short")).exists());

    Owned<std::string> third("x");
    auto never = kit_test::host(emailField(
        third, {.validation = shortRule, .trigger = PelyxValidationTrigger::never, .errorMessage = "Already taken"}));
    EXPECT_TRUE(never->find(ui::byText("Already taken")).exists());
    EXPECT_FALSE(never->find(ui::byText("Too short")).exists());
}

TEST(PelyxTextFieldTests, TheOwnersFocusBindingFocusesAndABlurFinishesEditing) {
    Owned<std::string> email("");
    Owned<bool> focused(false);
    auto host = kit_test::host(emailField(email, {.focus = focused.binding()}));
    focused.set(true);
    host->update();
    host->update();
    EXPECT_TRUE(host->find(ui::byLabel(spokenEmail)).isFocused());
    host->typeText("a");
    EXPECT_EQ(email.get(), "a");
    focused.set(false);
    host->update();
    host->update();
    EXPECT_FALSE(host->find(ui::byLabel(spokenEmail)).isFocused());

    email.set("");
    host->update();
    EXPECT_TRUE(host->find(ui::byText(fieldRequiredMessage)).exists()) << "the owner's blur finished editing";

    host->find(ui::byLabel("Name")).focus();
    host->find(ui::byLabel(spokenEmail)).focus();
    EXPECT_TRUE(focused.get()) << "focus taken by the user reaches the owner";
}

TEST(PelyxTextFieldTests, TheInputConfigurationReachesInputMethods) {
    Owned<std::string> email("");
    auto host = kit_test::host(emailField(email, {.input = PelyxTextInputConfiguration::email()}));
    host->find(ui::byLabel(spokenEmail)).focus();
    const ui::TextInputTraits* traits = host->focusedValues().get<ui::FocusedTextInputTraitsKey>();
    ASSERT_NE(traits, nullptr);
    EXPECT_TRUE(traits->autocorrectionDisabled);
    EXPECT_EQ(traits->contentType, ui::TextContentType::emailAddress);
    EXPECT_FALSE(traits->isSensitive);
}

TEST(PelyxTextFieldTests, ADisabledFieldIsDimmedAndTakesNoTyping) {
    Owned<std::string> email("kept");
    auto host = kit_test::host(emailField(email), {.isEnabled = false});
    host->find(ui::byLabel(spokenEmail)).tap();
    host->typeText("x");
    EXPECT_EQ(email.get(), "kept");
    EXPECT_FALSE(host->find(ui::byLabel(spokenEmail)).isEnabled());
}
