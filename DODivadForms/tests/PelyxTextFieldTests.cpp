/*
 * Hosts text fields in a test host, drives them by typing, focus and keys, and checks both what is
 * shown and what reaches the bound value. The first tests share emailField, which sets a second
 * field beside the tested one so focus has somewhere to go. The later tests count evaluated
 * bodies: a form is hosted and brought to rest, the counter is read, one value changes, and the
 * difference is compared between forms of one and of 200 fields. Measuring against the one-field
 * form keeps the tests free of a fixed number that would depend on how a field is built.
 */
#include "DODivadForms/PelyxTextField.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DODivadCore/PelyxL10n.h"
#include "DODivadTesting/KitTestHost.h"
#include "DODivadTesting/Owned.h"
#include "FormsTestSupport.h"
#include "Platform/Foundation/Observable.h"
#include "Platform/Foundation/Observed.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/State.h"
#include "Platform/UI/TextInputTraits.h"

using kit_test::Owned;

namespace {

// Looked up through PelyxL10n, as the field's own text is, so the tests do not depend on one
// language's wording.
const std::string fieldRequiredMessage = PelyxL10n::string(PelyxL10n::Key::fieldRequired);
// The label a field with the required rule is found by. A field whose rules leave that one out is
// found by plain "Email".
const std::string spokenEmail = "Email, " + PelyxL10n::string(PelyxL10n::Key::required);

ui::View emailField(const Owned<std::string>& email, PelyxTextField::Options options = {}) {
    // Only options without rules get the required rule, so a test that passes just a message or a
    // focus binding looks for spokenEmail, while one that passes minLength keeps its own rules and
    // looks for "Email".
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

    // The value is still empty when Tab moves focus on, so the required rule fails at the very
    // moment editing ends.
    field.focus();
    host->pressTab();
    EXPECT_TRUE(host->find(ui::byText(fieldRequiredMessage)).exists()) << "leaving the field finishes editing";
    EXPECT_FALSE(host->find(ui::byText("Looks good")).exists());
    EXPECT_TRUE(host->find(ui::bySymbol("exclamationmark.circle.fill")).exists());

    // Typed through the element because Tab took focus elsewhere. Once editing has ended, the
    // message follows the text without a second blur.
    field.typeText("ada@example.com");
    EXPECT_EQ(email.get(), "ada@example.com");
    EXPECT_FALSE(host->find(ui::byText(fieldRequiredMessage)).exists());
    EXPECT_TRUE(host->find(ui::byText("Looks good")).exists());
    EXPECT_TRUE(host->find(ui::bySymbol("checkmark.circle.fill")).exists());
}

TEST(PelyxTextFieldTests, ReturnFinishesEditingAndTriggersDecideWhenRulesSpeak) {
    // Four characters are the least accepted: "ab" fails, and "abcd" passes exactly at the bound.
    const PelyxFieldValidation shortRule({PelyxFieldRule::minLength(4, "Too short")});
    Owned<std::string> name("");
    auto always =
        kit_test::host(emailField(name, {.validation = shortRule, .trigger = PelyxValidationTrigger::always}));
    always->find(ui::byLabel("Email")).typeText("ab");
    EXPECT_TRUE(always->find(ui::byText("Too short")).exists()) << "shown while typing";
    // Goes to the field that already has focus and makes the value "abcd".
    always->typeText("cd");
    EXPECT_FALSE(always->find(ui::byText("Too short")).exists());

    // Each trigger gets its own value and host, so finished editing in one case cannot carry over
    // to the next.
    Owned<std::string> other("");
    // No trigger is given, so this case runs on the default one, which stays silent until editing
    // ends.
    auto after = kit_test::host(emailField(other, {.validation = shortRule}));
    after->find(ui::byLabel("Email")).typeText("ab");
    EXPECT_FALSE(after->find(ui::byText("Too short")).exists());
    after->pressKey(ui::KeyEquivalent::return_);
    EXPECT_TRUE(after->find(ui::byText("Too short")).exists());

    // One character breaks the rule from the start, so the absence of "Too short" comes from the
    // trigger and not from a valid value. The owner's errorMessage is shown regardless of the
    // trigger.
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
    // Sent to the host and not to an element, so the text arriving in email shows that the binding
    // moved real input focus.
    host->typeText("a");
    EXPECT_EQ(email.get(), "a");
    focused.set(false);
    host->update();
    host->update();
    EXPECT_FALSE(host->find(ui::byLabel(spokenEmail)).isFocused());

    // The blur came while the value was "a", which satisfies the rule, so no message was due then.
    // Emptying the value afterwards reveals whether that blur was recorded as the end of editing.
    email.set("");
    host->update();
    EXPECT_TRUE(host->find(ui::byText(fieldRequiredMessage)).exists()) << "the owner's blur finished editing";

    // Focus visits the other field first, so that returning to the email field is a change made
    // from the user's side while the owner's value is still false.
    host->find(ui::byLabel("Name")).focus();
    host->find(ui::byLabel(spokenEmail)).focus();
    EXPECT_TRUE(focused.get()) << "focus taken by the user reaches the owner";
}

TEST(PelyxTextFieldTests, TheInputConfigurationReachesInputMethods) {
    Owned<std::string> email("");
    auto host = kit_test::host(emailField(email, {.input = PelyxTextInputConfiguration::email()}));
    // The traits are read from the focused values, so a field must have focus before they are
    // asked for.
    host->find(ui::byLabel(spokenEmail)).focus();
    const ui::TextInputTraits* traits = host->focusedValues().get<ui::FocusedTextInputTraitsKey>();
    // Stops the test on null, since the lines below dereference the pointer.
    ASSERT_NE(traits, nullptr);
    EXPECT_TRUE(traits->autocorrectionDisabled);
    EXPECT_EQ(traits->contentType, ui::TextContentType::emailAddress);
    EXPECT_FALSE(traits->isSensitive);
}

TEST(PelyxTextFieldTests, ADisabledFieldIsDimmedAndTakesNoTyping) {
    Owned<std::string> email("kept");
    // Disabled through the host's settings and not through the field's options, so the field has
    // to take the state from its surroundings.
    auto host = kit_test::host(emailField(email), {.isEnabled = false});
    host->find(ui::byLabel(spokenEmail)).tap();
    host->typeText("x");
    EXPECT_EQ(email.get(), "kept");
    EXPECT_FALSE(host->find(ui::byLabel(spokenEmail)).isEnabled());
}

namespace {

// A model of one value per field, each an observed property, as a form's model would keep them.
class FormValues : public fnd::Observable {
public:
    // Each Observed is built with this object as its owner, and each value is a property of its
    // own, so a change to one can be told apart from a change to the rest.
    explicit FormValues(int count) {
        for (int index = 0; index < count; ++index)
            values_.push_back(std::make_unique<fnd::Observed<std::string>>(*this));
    }
    // The closures hold a raw pointer to one property, so a binding is valid only while this
    // object lives. The index is not checked and must be below the count given to the constructor.
    ui::Binding<std::string> binding(int index) {
        fnd::Observed<std::string>* value = values_[std::size_t(index)].get();
        return ui::Binding<std::string>([value] { return value->get(); },
                                        [value](const std::string& text) { value->set(text); });
    }

private:
    // Held by pointer so that each property keeps its address while the vector grows.
    std::vector<std::unique_ptr<fnd::Observed<std::string>>> values_;
};

// The measured keystroke turns "a" into "ab" and so crosses the minimum of two; the count
// therefore includes the field's change from invalid to valid.
const PelyxFieldValidation rowRules({PelyxFieldRule::minLength(2), PelyxFieldRule::maxLength(40)});

// A row keeping its value in its own state.
struct StateRow : ui::Component<StateRow> {
    int index = 0;
    // The text lives in the context's state and takes no part in the comparison, so two rows with
    // the same index are equal whatever was typed.
    bool operator==(const StateRow&) const = default;
    ui::View body(ui::Context& cx) const {
        const ui::State<std::string> value = cx.state<std::string>("value", "");
        return PelyxTextField(ui::Text("Field " + std::to_string(index)), value.binding(),
                              {.validation = rowRules, .trigger = PelyxValidationTrigger::always});
    }
};

// A row showing its value in the form's model.
struct ModelRow : ui::Component<ModelRow> {
    // Not owned: the model must outlive every view made from this row.
    FormValues* values = nullptr;
    int index = 0;
    // Compares the model's address and the index, not the text, so a changed value leaves the row
    // equal and only observation can bring it up to date.
    bool operator==(const ModelRow&) const = default;
    ui::View body(ui::Context&) const {
        return PelyxTextField(ui::Text("Field " + std::to_string(index)), values->binding(index),
                              {.validation = rowRules, .trigger = PelyxValidationTrigger::always});
    }
};

ui::View formOf(int count, FormValues& values, bool keepsValuesInRows) {
    std::vector<ui::View> rows;
    for (int index = 0; index < count; ++index) {
        if (keepsValuesInRows) {
            rows.push_back(StateRow{.index = index});
        } else {
            rows.push_back(ModelRow{.values = &values, .index = index});
        }
    }
    return ui::ScrollView(ui::VStack(ui::HorizontalAlignment::leading, 12, std::move(rows)));
}

// The bodies evaluated from a keystroke in the last field of a form of `count` fields to the
// frame that shows it.
std::uint64_t bodiesEvaluatedByAKeystroke(int count, bool keepsValuesInRows) {
    // Declared before the host so that it is destroyed after it; the rows keep pointers into it.
    FormValues values(count);
    auto host = kit_test::host(formOf(count, values, keepsValuesInRows));
    // The first keystroke also gives the field focus. It is made before the counter is read, so
    // that the work of focusing is not measured.
    host->find(ui::byLabel("Field " + std::to_string(count - 1))).typeText("a");
    host->update();
    const std::uint64_t before = host->bodiesEvaluated();
    host->typeText("b");
    host->update();
    return host->bodiesEvaluated() - before;
}

}  // namespace

TEST(PelyxTextFieldTests, AKeystrokeEvaluatesItsOwnFieldAndNotTheFormAroundIt) {
    for (const bool keepsValuesInRows : {true, false}) {
        SCOPED_TRACE(keepsValuesInRows ? "values in the rows' state" : "values in the form's model");
        const std::uint64_t alone = bodiesEvaluatedByAKeystroke(1, keepsValuesInRows);
        // Without this, a counter stuck at zero would let the comparison below pass.
        EXPECT_GT(alone, 0u);
        EXPECT_EQ(bodiesEvaluatedByAKeystroke(200, keepsValuesInRows), alone)
            << "the 199 other fields are evaluated again";
    }
}

namespace {

// A form keeping every value in its own state: a keystroke runs the form's body again.
struct FormKeepingValues : ui::Component<FormKeepingValues> {
    int count = 0;
    bool operator==(const FormKeepingValues&) const = default;
    ui::View body(ui::Context& cx) const {
        std::vector<ui::View> fields;
        for (int index = 0; index < count; ++index) {
            // One component holds all the states here, so each needs a key of its own; StateRow
            // can use the same key in every row.
            const ui::State<std::string> value = cx.state<std::string>("value " + std::to_string(index), "");
            // The fields stand directly in the form's body with no row component between, so
            // sparing the unchanged ones is left to the text field itself.
            fields.push_back(PelyxTextField(ui::Text("Field " + std::to_string(index)), value.binding(),
                                            {.validation = rowRules, .trigger = PelyxValidationTrigger::always}));
        }
        return ui::ScrollView(ui::VStack(ui::HorizontalAlignment::leading, 12, std::move(fields)));
    }
};

// A form showing values its owner hands it, as a screen over a model shows them.
ui::View formShowing(const std::vector<std::string>& values) {
    // Constant bindings cannot store typed text, so a value here changes only when the owner
    // builds the form again.
    std::vector<ui::View> fields;
    for (std::size_t index = 0; index < values.size(); ++index)
        fields.push_back(PelyxTextField(ui::Text("Field " + std::to_string(index)),
                                        ui::Binding<std::string>::constant(values[index]),
                                        {.validation = rowRules, .trigger = PelyxValidationTrigger::always}));
    return ui::ScrollView(ui::VStack(ui::HorizontalAlignment::leading, 12, std::move(fields)));
}

// The bodies evaluated when the last of `count` fields changes to "ab" and the form around it
// is evaluated again, and the text that field then shows.
struct FormChange {
    std::uint64_t bodies = 0;
    // Kept beside the count so that a low count cannot come from a change that never reached the
    // field.
    std::string shown;
};

// Where the form's values live.
enum class Values { inTheFormsState, withItsOwner };

FormChange changeTheLastOfAFormsValues(int count, Values kept) {
    const bool formKeepsValues = kept == Values::inTheFormsState;
    const std::string last = "Field " + std::to_string(count - 1);
    // Used only when the owner keeps the values; the form with its own state starts from empty
    // texts. The count must be at least one, since the last element is replaced below.
    std::vector<std::string> values(std::size_t(count), "value");
    auto host = kit_test::host(formKeepsValues ? ui::View(FormKeepingValues{.count = count}) : formShowing(values));
    if (formKeepsValues) host->find(ui::byLabel(last)).typeText("a");
    host->update();
    const std::uint64_t before = host->bodiesEvaluated();
    if (formKeepsValues) {
        host->typeText("b");
    } else {
        values.back() = "ab";
        // The new root has the same shape and differs in one value, so the other fields meet an
        // equal counterpart.
        host->setRootView(formShowing(values));
    }
    host->update();
    // Braced initializers run from left to right, so the count is taken before the field is looked
    // up and read.
    return {host->bodiesEvaluated() - before, host->find(ui::byLabel(last)).value()};
}

}  // namespace

TEST(PelyxTextFieldTests, AFormEvaluatedAgainWithOneValueChangedEvaluatesThatFieldAlone) {
    for (const Values kept : {Values::inTheFormsState, Values::withItsOwner}) {
        SCOPED_TRACE(kept == Values::inTheFormsState ? "a keystroke into the form's state"
                                                     : "the owner showing a changed value");
        const FormChange alone = changeTheLastOfAFormsValues(1, kept);
        EXPECT_EQ(alone.shown, "ab");
        const FormChange inAForm = changeTheLastOfAFormsValues(200, kept);
        EXPECT_EQ(inAForm.shown, "ab");
        // The form's own body is evaluated again at both sizes, so it cancels out, and any surplus
        // comes from the unchanged fields.
        EXPECT_EQ(inAForm.bodies, alone.bodies) << "the 199 unchanged fields are evaluated again";
    }
}
