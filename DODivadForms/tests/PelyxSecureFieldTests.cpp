/*
 * Types into hosted password fields and compares the bound text with what is drawn, what
 * accessibility reports and what reaches the pasteboard. Drawing and the accessibility value are
 * checked apart, because revealing changes the first and must leave the second masked. Further
 * tests cover disabling a revealed field, revealing without focus, and the moment a rule's message
 * comes and goes.
 */
#include "DODivadForms/PelyxSecureField.h"

#include <gtest/gtest.h>

#include "DODivadCore/PelyxL10n.h"
#include "DODivadTesting/KitTestHost.h"
#include "DODivadTesting/Owned.h"
#include "FormsTestSupport.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/TextInputTraits.h"

using kit_test::Owned;

namespace {

const std::string showLabel = PelyxL10n::string(PelyxL10n::Key::showPassword);
const std::string hideLabel = PelyxL10n::string(PelyxL10n::Key::hidePassword);

// The second field gets no options and so has no reveal button; the show and hide labels the tests
// look for can only belong to the first field.
ui::View passwordField(const Owned<std::string>& password, PelyxSecureField::Options options = {}) {
    return ui::VStack({PelyxSecureField(ui::Text("Password"), password.binding(), std::move(options)),
                       PelyxSecureField(ui::Text("Other"), Owned<std::string>("").binding())});
}

}  // namespace

TEST(PelyxSecureFieldTests, RevealingDrawsTheTextButNeverHandsTheSecretOut) {
    Owned<std::string> password("");
    auto host = kit_test::host(passwordField(password, {.allowsReveal = true}));
    ui::TestElement field = host->find(ui::byLabel("Password"));
    field.typeText("hunter2");
    EXPECT_EQ(password.get(), "hunter2");
    EXPECT_FALSE(forms_test::drawsText(*host, "hunter2"));
    // The mask has one bullet for each character: seven for "hunter2".
    EXPECT_EQ(field.value(), "•••••••");

    host->find(ui::byLabel(showLabel)).tap();
    EXPECT_TRUE(forms_test::drawsText(*host, "hunter2"));
    EXPECT_TRUE(field.isFocused()) << "the reveal button keeps the focus";
    EXPECT_EQ(field.value(), "•••••••") << "never spoken, even when shown";
    EXPECT_EQ(host->find(ui::byLabel(hideLabel)).symbolName(), "eye.slash");

    // A known text goes onto the pasteboard first, so finding it unchanged proves that neither
    // copy nor cut wrote anything. Select all comes before them to give both commands something to
    // act on, and the field is still revealed, so the block can't depend on the mask. Cut must
    // leave the password whole as well.
    host->fakePasteboard().setString("kept");
    host->pressKey(ui::KeyEquivalent{'a'}, ui::EventModifiers::command);
    host->pressKey(ui::KeyEquivalent{'c'}, ui::EventModifiers::command);
    host->pressKey(ui::KeyEquivalent{'x'}, ui::EventModifiers::command);
    EXPECT_EQ(host->fakePasteboard().string(), "kept");
    EXPECT_EQ(password.get(), "hunter2");

    // These traits come from whatever holds the focus and the pointer may be null, so the
    // assertion has to stop the test before the reads below.
    const ui::TextInputTraits* traits = host->focusedValues().get<ui::FocusedTextInputTraitsKey>();
    ASSERT_NE(traits, nullptr);
    EXPECT_TRUE(traits->isSensitive);
    EXPECT_EQ(traits->contentType, ui::TextContentType::password);
}

TEST(PelyxSecureFieldTests, ADisabledFieldMasksItsTextWhateverWasRevealed) {
    Owned<std::string> password("secret");
    Owned<bool> enabled(true);
    // The body reads enabled each time it runs, which lets one host show both states. The members
    // are copies of the test's Owned values, and the test relies on the copies sharing one value:
    // enabled.set must be seen here after update.
    struct Screen : ui::Component<Screen> {
        Owned<std::string> password;
        Owned<bool> enabled;
        ui::View body(ui::Context&) const {
            return ui::View(PelyxSecureField(ui::Text("Password"), password.binding(), {.allowsReveal = true}))
                .disabled(!enabled.get());
        }
    };
    auto host = kit_test::host(Screen{.password = password, .enabled = enabled});
    host->find(ui::byLabel(showLabel)).tap();
    EXPECT_TRUE(forms_test::drawsText(*host, "secret"));
    enabled.set(false);
    host->update();
    EXPECT_FALSE(forms_test::drawsText(*host, "secret"));
    // Disabling masks the drawing but keeps the reveal state, so enabling the field again draws
    // the text without another tap.
    EXPECT_TRUE(host->find(ui::bySymbol("eye.slash")).exists()) << "still revealed underneath";
    enabled.set(true);
    host->update();
    EXPECT_TRUE(forms_test::drawsText(*host, "secret"));
}

TEST(PelyxSecureFieldTests, RevealingAnUnfocusedFieldDoesNotFocusItAndNoButtonWithoutReveal) {
    Owned<std::string> password("x");
    auto host = kit_test::host(passwordField(password, {.allowsReveal = true}));
    // Nothing has the focus before this tap. In the first test the field had it and kept it; the
    // button leaves the focus as it finds it.
    host->find(ui::byLabel(showLabel)).tap();
    EXPECT_FALSE(host->find(ui::byLabel("Password")).isFocused());

    auto plain = kit_test::host(passwordField(password));
    EXPECT_FALSE(plain->find(ui::byLabel(showLabel)).exists());
}

TEST(PelyxSecureFieldTests, RulesSpeakAfterEditingAndTheStatusReturnsToNormal) {
    Owned<std::string> password("");
    auto host = kit_test::host(
        passwordField(password, {.content = PelyxSecureContent::newPassword,
                                 .validation = PelyxFieldValidation({PelyxFieldRule::minLength(8, "8 or more")}),
                                 .errorMessage = ""}));
    // Three characters break the minimum of eight, but the message waits while the user is still
    // editing; Return is what brings it out.
    host->find(ui::byLabel("Password")).typeText("abc");
    EXPECT_FALSE(host->find(ui::byText("8 or more")).exists());
    EXPECT_EQ(host->focusedValues().get<ui::FocusedTextInputTraitsKey>()->contentType,
              ui::TextContentType::newPassword);
    host->pressKey(ui::KeyEquivalent::return_);
    EXPECT_TRUE(host->find(ui::byText("8 or more")).exists());
    // This goes to the focused field, so Return must have kept the focus. Five more characters
    // make "abcdefgh", exactly eight, and the message leaves at once without a second Return.
    host->typeText("defgh");
    EXPECT_FALSE(host->find(ui::byText("8 or more")).exists());
    EXPECT_FALSE(host->find(ui::bySymbol("checkmark.circle.fill")).exists()) << "never a success status";
}
