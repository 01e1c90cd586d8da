/*
 * Checks the form descriptors from two sides: the snippet each builder writes for a set of
 * inspector values, and the preview those values produce in a test host. Snippet rows go through
 * expectSnippets as name, builder, variant, changes and expected text, while preview tests open a
 * host with previewHost or editableHost and query it by label, text, symbol or role. A variant
 * names a preset of values and the changes are laid over it, so an empty variant without changes
 * stands for the defaults. Hosts are local to each test, so the tests do not depend on their
 * order.
 */
#include "PelyxStudioKit/Descriptors/Forms/FormsDescriptors.h"

#include <gtest/gtest.h>

#include "support/DescriptorTestSupport.h"
#include "support/EnglishTextsTest.h"

namespace forms_descriptors_tests {

namespace {

using FormsDescriptorsTests = EnglishTextsTest;
using V = InspectorValue;

using descriptor_test::editableHost;
using descriptor_test::expectSnippets;
using descriptor_test::previewHost;
using descriptor_test::valuesOf;

// The expected strings are whole snippets, so argument order, spacing and line breaks are fixed
// too. In the text area the limit is written even for the defaults (280) and is left out only by
// the unlimited variant, while minHeight shows up for 180 and 108 but not for the defaults.
// showsCancel has three outcomes: absent by default, true for the cancel variant, false for the
// choice never. Being disabled is not an argument; it follows the call as a modifier on its own
// line.
TEST_F(FormsDescriptorsTests, SnippetsWriteOneKitCallWithTheArgumentsThatDiffer) {
    // Some rows also show how values are cleaned. A limit of 20 cuts the filled note to "The
    // client prefers t"; the code 12a34 loses its letter, 123456 is cut to 1234 at length 4, and
    // digits of other scripts become ASCII digits. Quotes, backslashes and newlines must come out
    // escaped, or the snippet would not be a valid string literal. An empty prompt or placeholder
    // drops its argument, but an empty label stays as "" because it is the unlabelled first
    // argument. Suggestions count only for the system search, and zero of them drops that
    // argument.
    expectSnippets({
        // Text field
        {"text defaults",
         &FormsDescriptors::textField,
         "",
         {},
         "PelyxTextField(\"Full name\", text: .constant(\"\"), prompt: \"Ada Tremblay\", systemImage: \"person\")"},
        {"text helper",
         &FormsDescriptors::textField,
         "helper",
         {},
         "PelyxTextField(\"E-mail\", text: .constant(\"\"), prompt: \"ada@example.com\", helper: \"Only used to sign "
         "you in.\", "
         "systemImage: \"envelope\", input: .email)"},
        {"text error",
         &FormsDescriptors::textField,
         "error",
         {},
         "PelyxTextField(\"E-mail\", text: .constant(\"ada@\"), prompt: \"Ada Tremblay\", systemImage: \"envelope\", "
         "errorMessage: \"Enter a valid e-mail address.\", input: .email)"},
        {"text disabled",
         &FormsDescriptors::textField,
         "disabled",
         {},
         "PelyxTextField(\"Full name\", text: .constant(\"Ada Tremblay\"), prompt: \"Ada Tremblay\", systemImage: "
         "\"person\")\n"
         ".disabled(true)"},
        {"text name input, empty texts",
         &FormsDescriptors::textField,
         "",
         {{"input", V::choice("name")}, {"label", V::text("")}, {"prompt", V::text("")}},
         "PelyxTextField(\"\", text: .constant(\"\"), systemImage: \"person\", input: .name)"},
        {"text escaped",
         &FormsDescriptors::textField,
         "",
         {{"label", V::text("Say \"hi\" \\")}, {"text", V::text("a\nb")}, {"input", V::choice("url")}},
         "PelyxTextField(\"Say \\\"hi\\\" \\\\\", text: .constant(\"a\\nb\"), prompt: \"Ada Tremblay\", systemImage: "
         "\"link\", input: .url)"},
        // Secure field
        {"secure defaults",
         &FormsDescriptors::secureField,
         "",
         {},
         "PelyxSecureField(\"Password\", text: .constant(\"\"), helper: \"At least 12 characters.\", systemImage: "
         "\"lock\")"},
        {"secure new",
         &FormsDescriptors::secureField,
         "new",
         {},
         "PelyxSecureField(\"New password\", text: .constant(\"\"), helper: \"At least 12 characters.\", systemImage: "
         "\"lock\", "
         "content: .newPassword, allowsReveal: true)"},
        {"secure error",
         &FormsDescriptors::secureField,
         "error",
         {},
         "PelyxSecureField(\"Password\", text: .constant(\"maple\"), systemImage: \"lock\", errorMessage: \"This "
         "password is too short.\")"},
        // Search field
        {"search defaults",
         &FormsDescriptors::searchField,
         "",
         {},
         "PelyxSearchField(text: .constant(\"\"), prompt: \"Search drinks\")"},
        {"search query",
         &FormsDescriptors::searchField,
         "query",
         {},
         "PelyxSearchField(text: .constant(\"th\u00e9\"), prompt: \"Search drinks\")"},
        {"search cancel",
         &FormsDescriptors::searchField,
         "cancel",
         {},
         "PelyxSearchField(text: .constant(\"\"), prompt: \"Search drinks\", showsCancel: true)"},
        {"search never cancel, suggestions ignored, no prompt",
         &FormsDescriptors::searchField,
         "",
         {{"cancel", V::choice("never")}, {"suggestions", V::number(2)}, {"prompt", V::text("")}},
         "PelyxSearchField(text: .constant(\"\"), showsCancel: false)"},
        {"search system with suggestions",
         &FormsDescriptors::searchField,
         "suggestions",
         {{"cancel", V::choice("always")}},
         "NavigationStack {\n"
         "    List([\"Caf\u00e9 cr\u00e8me\", \"Th\u00e9 vert\", \"Chocolat chaud\", \"Citronnade\"], id: \\.self) { "
         "drink in\n"
         "        Text(drink)\n"
         "    }\n"
         "    .navigationTitle(\"Drinks\")\n"
         "    .pelyxSearchable(text: .constant(\"\"), prompt: \"Search drinks\", suggestions: [\n"
         "        PelyxSearchSuggestion(title: \"caf\u00e9\", systemImage: \"clock\"),\n"
         "        PelyxSearchSuggestion(title: \"th\u00e9\", systemImage: \"clock\"),\n"
         "        PelyxSearchSuggestion(title: \"chocolat\", systemImage: \"cup.and.saucer\"),\n"
         "    ])\n"
         "}"},
        {"search system without suggestions",
         &FormsDescriptors::searchField,
         "suggestions",
         {{"suggestions", V::number(0)}},
         "NavigationStack {\n"
         "    List([\"Caf\u00e9 cr\u00e8me\", \"Th\u00e9 vert\", \"Chocolat chaud\", \"Citronnade\"], id: \\.self) { "
         "drink in\n"
         "        Text(drink)\n"
         "    }\n"
         "    .navigationTitle(\"Drinks\")\n"
         "    .pelyxSearchable(text: .constant(\"\"), prompt: \"Search drinks\")\n"
         "}"},
        // Text area
        {"area defaults",
         &FormsDescriptors::textArea,
         "",
         {},
         "PelyxTextArea(\"Notes\", text: .constant(\"\"), placeholder: \"Anything the team should know\", limit: 280)"},
        {"area filled",
         &FormsDescriptors::textArea,
         "filled",
         {},
         "PelyxTextArea(\"Notes\", text: .constant(\"The client prefers the morning.\\nBring the printed plans.\"), "
         "placeholder: \"Anything the team should know\", limit: 120)"},
        {"area filled cut to 20",
         &FormsDescriptors::textArea,
         "filled",
         {{"limit", V::number(20)}},
         "PelyxTextArea(\"Notes\", text: .constant(\"The client prefers t\"), placeholder: \"Anything the team should "
         "know\", limit: 20)"},
        {"area no limit",
         &FormsDescriptors::textArea,
         "unlimited",
         {},
         "PelyxTextArea(\"Notes\", text: .constant(\"\"), placeholder: \"Anything the team should know\", minHeight: "
         "180)"},
        {"area error, taller, no placeholder",
         &FormsDescriptors::textArea,
         "error",
         {{"minHeight", V::number(108)}, {"placeholder", V::text("")}},
         "PelyxTextArea(\"Notes\", text: .constant(\"\"), limit: 280, minHeight: 108, errorMessage: \"Describe the "
         "issue before sending.\")"},
        // One-time code
        {"otp defaults", &FormsDescriptors::otpField, "", {}, "PelyxOTPField(code: .constant(\"428\"))"},
        {"otp partial", &FormsDescriptors::otpField, "partial", {}, "PelyxOTPField(code: .constant(\"12345\"))"},
        {"otp error",
         &FormsDescriptors::otpField,
         "error",
         {},
         "PelyxOTPField(code: .constant(\"123456\"), hasError: true)"},
        {"otp four", &FormsDescriptors::otpField, "four", {}, "PelyxOTPField(code: .constant(\"428\"), length: 4)"},
        {"otp disabled",
         &FormsDescriptors::otpField,
         "disabled",
         {},
         "PelyxOTPField(code: .constant(\"12\"))\n.disabled(true)"},
        {"otp letters dropped",
         &FormsDescriptors::otpField,
         "",
         {{"code", V::text("12a34")}},
         "PelyxOTPField(code: .constant(\"1234\"))"},
        {"otp cut to the length, labelled",
         &FormsDescriptors::otpField,
         "four",
         {{"code", V::text("123456")}, {"label", V::text("Bank \"code\"")}},
         "PelyxOTPField(code: .constant(\"1234\"), length: 4, label: \"Bank \\\"code\\\"\")"},
        {"otp other scripts",
         &FormsDescriptors::otpField,
         "",
         {{"code", V::text("\u0661\u0662\uff13")}},
         "PelyxOTPField(code: .constant(\"123\"))"},
    });
}

// InspectorValues({}) holds no values, so each read in the snippet code has to fall back on its
// own. The result must equal the snippet made from defaultValues(); a difference means that a
// fallback and the default declared on the field have drifted apart. Going through builders()
// covers a new descriptor as soon as it is listed there.
TEST_F(FormsDescriptorsTests, SnippetsOfValuesWithoutTheFieldsReadTheFieldDefaults) {
    for (const DescriptorBuilder builder : FormsDescriptors::builders()) {
        const ComponentDescriptor descriptor = builder();
        EXPECT_EQ(descriptor.makeSnippet()(InspectorValues({})), descriptor.makeSnippet()(descriptor.defaultValues()))
            << descriptor.id();
    }
}

// A preview keeps typed text apart from the inspector's value. A change to a neighbouring value
// must leave the typed text alone, while a change that seeds the field again must replace it.
TEST_F(FormsDescriptorsTests, TypedTextSurvivesOtherEditsAndGivesWayToANewValue) {
    struct Case {
        const char* name;
        DescriptorBuilder builder;
        const char* field;  // spoken label of the previewed field
        // Handed to editableHost at the start but applied only by the Apply change button, so one
        // host shows the state before and after.
        InspectorValueMap change;
        std::string afterChange;
    };
    // Prompt and placeholder edits keep the typed text, and a new text value replaces it. The
    // limit row is the odd one: changing the limit also discards the typed text, so the area
    // returns to its empty default and its value reads as the placeholder.
    const std::vector<Case> cases{
        {"text field, label", &FormsDescriptors::textField, "Full name", {{"prompt", V::text("")}}, "Zo\u00e9"},
        {"text field, value", &FormsDescriptors::textField, "Full name", {{"text", V::text("Ada")}}, "Ada"},
        {"text area, placeholder", &FormsDescriptors::textArea, "Notes", {{"placeholder", V::text("")}}, "Zo\u00e9"},
        {"text area, limit",
         &FormsDescriptors::textArea,
         "Notes",
         {{"limit", V::number(40)}},
         "Anything the team should know"},
        {"search field, prompt", &FormsDescriptors::searchField, "Search", {{"prompt", V::text("Find")}}, "Zo\u00e9"},
        {"search field, query", &FormsDescriptors::searchField, "Search", {{"text", V::text("caf")}}, "caf"},
    };
    for (const Case& c : cases) {
        auto shown = editableHost(c.builder, c.change);
        // All three fields start empty by default, so the typed text becomes the whole value.
        shown->find(ui::byLabel(c.field)).typeText("Zo\u00e9");
        // Checked before the change as well; otherwise a field that never accepted typing could
        // still pass the rows that expect a new value.
        EXPECT_EQ(shown->find(ui::byLabel(c.field)).value(), "Zo\u00e9") << c.name;
        shown->find(ui::byLabel("Apply change")).tap();
        // The field is looked up again instead of keeping an element from before the change.
        EXPECT_EQ(shown->find(ui::byLabel(c.field)).value(), c.afterChange) << c.name;
    }
}

TEST_F(FormsDescriptorsTests, TextFieldPreviewConfiguresTheFieldInItsProfileForm) {
    // The variant supplies the label, the text, the symbol and the message; only the disabled flag
    // is laid over it, so the checks below show that both sources reach the same field.
    auto shown = previewHost(&FormsDescriptors::textField, "error", {{"disabled", V::bool_(true)}});
    const ui::TestElement hero = shown->find(ui::byLabel("E-mail"));
    EXPECT_EQ(hero.value(), "ada@");
    EXPECT_FALSE(hero.isEnabled());
    // Disabling the field must not hide its error message.
    EXPECT_TRUE(shown->find(ui::byText("Enter a valid e-mail address.")).exists());
    EXPECT_TRUE(shown->find(ui::bySymbol("envelope")).exists());
    // The scene's own fields stay usable: one always in error, one always approved.
    EXPECT_TRUE(shown->find(ui::byText("Create your profile")).exists());
    EXPECT_TRUE(shown->find(ui::byText("Use the format A1A 1A1.")).exists());
    EXPECT_TRUE(shown->find(ui::byText("This name is available.")).exists());

    // A bare preview is the configured field without the profile scene around it.
    auto bare = previewHost(&FormsDescriptors::textField, "", {}, {.isBare = true});
    EXPECT_TRUE(bare->find(ui::byLabel("Full name")).exists());
    // The full preview above does show this heading, so its absence here comes from the bare
    // option.
    EXPECT_FALSE(bare->find(ui::byText("Create your profile")).exists());
    EXPECT_FALSE(bare->find(ui::byLabel("User name")).exists());
}

// Both passes run the same checks, with the flag turning the expectations round: the error variant
// has the message and no eye symbol, the reveal variant has the eye symbol and no message. The
// sign-in scene is there in both.
TEST_F(FormsDescriptorsTests, SecureFieldPreviewOffersTheRevealButtonOnlyWhenAskedAndKeepsTheSecret) {
    for (const bool reveals : {false, true}) {
        auto shown = previewHost(&FormsDescriptors::secureField, reveals ? "reveal" : "error");
        EXPECT_TRUE(shown->find(ui::byText("Sign in")).exists());
        EXPECT_TRUE(shown->find(ui::byLabel("E-mail")).exists());
        const ui::TestElement field = shown->find(ui::byLabel("Password"));
        // Searches for the word inside the value instead of comparing the whole value, so the
        // secret also counts as spoken when it is part of a longer text. The word goes with the
        // variant: the error variant's text is maple.
        EXPECT_EQ(field.value().find(reveals ? "tulip" : "maple"), std::string::npos) << "never spoken as a value";
        // Comparing with the flag checks absence as well as presence, which a plain EXPECT_TRUE in
        // one pass would miss.
        EXPECT_EQ(shown->find(ui::byText("This password is too short.")).exists(), !reveals);
        EXPECT_EQ(shown->find(ui::bySymbol("eye")).exists(), reveals);
    }
    auto bare = previewHost(&FormsDescriptors::secureField, "", {}, {.isBare = true});
    EXPECT_TRUE(bare->find(ui::byLabel("Password")).exists());
    // The E-mail field belongs to the sign-in scene, so it must go when only the password field is
    // left.
    EXPECT_FALSE(bare->find(ui::byLabel("E-mail")).exists());
}

// The query is trimmed and then compared without regard to case, accents or character width. THE,
// the accented word between spaces and the full-width letters therefore all find the same drink,
// while a query of blanks counts as empty and keeps the whole list.
TEST_F(FormsDescriptorsTests, SearchPreviewFiltersTheDrinksByNameAsTheUserTypes) {
    // The order matters: the visible names are collected by walking this list, and the resulting
    // vector is compared element by element with the expected one.
    const std::vector<std::string> all{"Caf\u00e9 cr\u00e8me", "Th\u00e9 vert", "Chocolat chaud", "Citronnade"};
    struct Case {
        std::string query;
        // Expected names, in the order of the full list above.
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases{
        {"", all},
        {"  \t", all},
        {"THE", {"Th\u00e9 vert"}},
        {" th\u00e9 ", {"Th\u00e9 vert"}},
        {"\uff34\uff28\uff25", {"Th\u00e9 vert"}},
        {"CHO", {"Chocolat chaud"}},
        {"milk", {}},
        {"xyz", {}},
    };
    for (const Case& c : cases) {
        // Each query starts in a new host as the seeded text, which tests the filter on the first
        // display; filtering while typing is tested after the loop.
        auto shown = previewHost(&FormsDescriptors::searchField, "", {{"text", V::text(c.query)}});
        std::vector<std::string> names;
        for (const std::string& name : all) {
            if (shown->find(ui::byText(name)).exists()) names.push_back(name);
        }
        EXPECT_EQ(names, c.shown) << c.query;
        // The two headings exclude each other. For milk the expected list is empty, so the menu
        // heading must be missing and the no-match heading present; for CHO it is the other way
        // round.
        EXPECT_EQ(shown->find(ui::byText("ON THE MENU")).exists(), !c.shown.empty()) << c.query;
        EXPECT_EQ(shown->find(ui::byText("NO DRINK MATCHES")).exists(), c.shown.empty()) << c.query;
    }
    // Typing narrows the list at once; prices keep two decimals.
    auto shown = previewHost(&FormsDescriptors::searchField);
    EXPECT_TRUE(shown->find(ui::byText("3.50")).exists());
    // Of the four names only Citronnade contains these letters.
    shown->find(ui::byLabel("Search")).typeText("cit");
    EXPECT_FALSE(shown->find(ui::byText("Caf\u00e9 cr\u00e8me")).exists());
    EXPECT_TRUE(shown->find(ui::byText("Citronnade")).exists());
}

// Whether the preview needs navigation of its own depends on the values and not on the descriptor
// alone: the system search sits inside a navigation stack, the inline field does not.
TEST_F(FormsDescriptorsTests, SystemSearchIsolatesNavigationAndStaysAWholeScreenWhenBare) {
    const ComponentDescriptor descriptor = FormsDescriptors::searchField();
    // An assertion that ends the test, because the checks below mean nothing without a rule.
    ASSERT_TRUE(static_cast<bool>(descriptor.isolationRule()));
    EXPECT_FALSE(descriptor.isolatesNavigationWith(descriptor.defaultValues()));
    EXPECT_TRUE(descriptor.isolatesNavigationWith(valuesOf(descriptor, "suggestions")));
    // Setting the style back to inline on the same variant turns the isolation off, so the style
    // decides and not the name of the variant.
    EXPECT_FALSE(
        descriptor.isolatesNavigationWith(valuesOf(descriptor, "suggestions", {{"style", V::choice("inline")}})));

    // The system search is attached to a screen with a title and a list, so the bare option cannot
    // strip it down to a field: title and drinks must be there in both passes.
    for (const bool isBare : {false, true}) {
        auto system = previewHost(&FormsDescriptors::searchField, "suggestions", {}, {.isBare = isBare});
        EXPECT_TRUE(system->find(ui::byText("Drinks")).exists()) << isBare;
        EXPECT_TRUE(system->find(ui::byText("Citronnade")).exists()) << isBare;
    }
    // The inline search is a field of its own, so here the bare option does remove the list of
    // drinks.
    auto bareInline = previewHost(&FormsDescriptors::searchField, "", {}, {.isBare = true});
    EXPECT_TRUE(bareInline->find(ui::byLabel("Search")).exists());
    EXPECT_FALSE(bareInline->find(ui::byText("Citronnade")).exists());
}

// The limit acts on the starting text and on the counter, and only while the limited flag is on.
// The minimum height must reach the area and move what lies below it.
TEST_F(FormsDescriptorsTests, TextAreaPreviewClampsItsSeedAndSizesItsScene) {
    auto filled = previewHost(&FormsDescriptors::textArea, "filled", {{"limit", V::number(20)}});
    EXPECT_EQ(filled->find(ui::byLabel("Notes")).value(), "The client prefers t");
    // The counter measures the text after the cut, hence 20/20.
    EXPECT_TRUE(filled->find(ui::byText("20/20")).exists());
    EXPECT_TRUE(filled->find(ui::byLabel("Very good")).exists());
    EXPECT_TRUE(filled->find(ui::byLabel("Send review")).exists());

    // The limit value stays at 20 but the flag is off, and the flag has to win: the text is whole
    // again and the counter disappears.
    auto unlimited =
        previewHost(&FormsDescriptors::textArea, "filled", {{"limit", V::number(20)}, {"limited", V::bool_(false)}});
    EXPECT_EQ(unlimited->find(ui::byLabel("Notes")).value(),
              "The client prefers the morning.\nBring the printed plans.");
    // The full text has 31 characters, a newline and 24 more, which makes 56. A counter could show
    // that number alone or against the limit, so both forms are ruled out.
    EXPECT_FALSE(unlimited->find(ui::byText("56")).exists());
    EXPECT_FALSE(unlimited->find(ui::byText("56/20")).exists());

    auto shorter = previewHost(&FormsDescriptors::textArea, "", {{"minHeight", V::number(60)}});
    auto taller = previewHost(&FormsDescriptors::textArea, "", {{"minHeight", V::number(108)}});
    // The value is a minimum, so the frame may be taller than 108 but not shorter.
    EXPECT_GE(taller->find(ui::byLabel("Notes")).frame().height(), 108);
    // The button lies below the area and must move down with it. Only the order is compared, so
    // the spacing of the scene can change freely.
    EXPECT_GT(taller->find(ui::byLabel("Send review")).frame().minY(),
              shorter->find(ui::byLabel("Send review")).frame().minY());

    auto bare = previewHost(&FormsDescriptors::textArea, "", {}, {.isBare = true});
    EXPECT_TRUE(bare->find(ui::byLabel("Notes")).exists());
    // The rating belongs to the review scene, which the bare option leaves out.
    EXPECT_FALSE(bare->find(ui::byLabel("Very good")).exists());
}

TEST_F(FormsDescriptorsTests, OneTimeCodePreviewShowsTheCleanDigitsAndTheErrorOrResendLine) {
    // The letter is dropped and the Arabic-Indic three becomes 3, so the field should show 1, 2
    // and 3.
    auto shown = previewHost(&FormsDescriptors::otpField, "", {{"code", V::text("1a2\u0663")}});
    EXPECT_TRUE(shown->find(ui::byText("Check your phone")).exists());
    EXPECT_TRUE(shown->find(ui::byText("Resend the code in 0:24")).exists());
    EXPECT_FALSE(shown->find(ui::byText("This code is not valid. Try again.")).exists());
    // Each digit is a text of its own, so the digits are looked up one by one and not as 123.
    for (const char* digit : {"1", "2", "3"}) EXPECT_TRUE(shown->find(ui::byText(digit)).exists()) << digit;

    // The label is changed together with the error to show that the two values do not disturb each
    // other.
    auto failing = previewHost(&FormsDescriptors::otpField, "error", {{"label", V::text("Bank code")}});
    EXPECT_TRUE(failing->find(ui::byText("This code is not valid. Try again.")).exists());
    EXPECT_TRUE(failing->find(ui::bySymbol("exclamationmark.circle.fill")).exists());
    // The error takes the place of the resend line; the first host above shows the opposite
    // pairing.
    EXPECT_FALSE(failing->find(ui::byText("Resend the code in 0:24")).exists());
    EXPECT_TRUE(failing->find(ui::byLabel("Bank code")).exists());

    auto disabled = previewHost(&FormsDescriptors::otpField, "disabled");
    // Looked up by role, which does not depend on the label value.
    EXPECT_FALSE(disabled->find(ui::byRole(ui::AccessibilityRole::textField)).isEnabled());

    auto bare = previewHost(&FormsDescriptors::otpField, "", {}, {.isBare = true});
    EXPECT_TRUE(bare->find(ui::byRole(ui::AccessibilityRole::textField)).exists());
    // The heading belongs to the scene around the field, so it is gone while the input itself
    // remains.
    EXPECT_FALSE(bare->find(ui::byText("Check your phone")).exists());
}

}  // namespace

}  // namespace forms_descriptors_tests
