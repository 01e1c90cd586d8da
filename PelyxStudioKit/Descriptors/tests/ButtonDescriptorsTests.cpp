/*
 * Checks the button descriptors from three sides: the source snippets they generate, the options
 * their choice fields offer, and the previews they draw. In each snippet or preview case a builder
 * makes the descriptor, a variant picks the starting values and a map of changes overrides some of
 * them. Snippets are compared as whole strings, so spacing and argument order count. Previews go
 * through previewOf() into a test host, where elements are found by label, text, symbol or role
 * and compared by style, state or position.
 */
#include "PelyxStudioKit/Descriptors/Buttons/ButtonDescriptors.h"

#include <gtest/gtest.h>

#include "Platform/UI/Testing/ControlTesting.h"
#include "support/DescriptorTestSupport.h"
#include "support/EnglishTextsTest.h"

namespace button_descriptors_tests {

namespace {

using ButtonDescriptorsTests = EnglishTextsTest;

using descriptor_test::valuesOf;

using descriptor_test::expectSnippets;

// The trailing closure shared by the expected button, icon button and floating button snippets.
// Modifiers such as .disabled(true) come after it.
const std::string action = " {\n    // action\n}";
// Stops right after the opening parenthesis, so each floating case continues with the title and
// the remaining arguments.
const std::string floatingHost =
    "List([\"Harbour\", \"North pier\", \"Stairwells\"], id: \\.self) { board in\n"
    "    Text(board)\n"
    "}\n"
    ".pelyxFloatingButton(";
// Builds one line of a button group, indented by four spaces and without a line break, so the
// cases add "\n" between members themselves. member("bold", "Bold") gives a PelyxIconButton with
// the symbol "bold", the label "Bold" and an empty action.
std::string member(const char* symbol, const char* label) {
    return std::string("    PelyxIconButton(systemImage: \"") + symbol + "\", accessibilityLabel: \"" + label +
           "\") { }";
}

// What counts is the default of the kit call, not that of the descriptor. The split button starts
// out prominent, so even its default snippet writes variant: .prominent, and its "regular" variant
// leaves the argument out. For the plain button it is the other way round. The order of arguments
// is fixed too: "button everything" expects variant, role, size and isLoading in that order, with
// disabled as a modifier after the closure.
TEST_F(ButtonDescriptorsTests, SnippetsWriteTheKitCallWithOnlyTheArgumentsThatDifferFromTheKitDefaults) {
    using V = InspectorValue;
    expectSnippets({
        // Button
        {"button defaults",
         &ButtonDescriptors::button,
         "",
         {},
         "PelyxButton(\"Save changes\", systemImage: \"checkmark\")" + action},
        {"button prominent",
         &ButtonDescriptors::button,
         "prominent",
         {},
         "PelyxButton(\"Save changes\", systemImage: \"checkmark\", variant: .prominent)" + action},
        {"button destructive",
         &ButtonDescriptors::button,
         "destructive",
         {},
         "PelyxButton(\"Delete\", systemImage: \"trash\", role: .destructive)" + action},
        {"button loading",
         &ButtonDescriptors::button,
         "loading",
         {},
         "PelyxButton(\"Save changes\", systemImage: \"checkmark\", variant: .prominent, isLoading: true)" + action},
        {"button large",
         &ButtonDescriptors::button,
         "large",
         {},
         "PelyxButton(\"Save changes\", systemImage: \"checkmark\", size: .large)" + action},
        {"button everything",
         &ButtonDescriptors::button,
         "loading",
         {{"title", V::text("A")},
          {"symbol", V::text("")},
          {"size", V::size(PelyxControlSize::small)},
          {"destructive", V::bool_(true)},
          {"disabled", V::bool_(true)}},
         "PelyxButton(\"A\", variant: .prominent, role: .destructive, size: .small, isLoading: true)" + action +
             "\n.disabled(true)"},
        {"button empty title",
         &ButtonDescriptors::button,
         "",
         {{"title", V::text("")}, {"symbol", V::text("")}},
         "PelyxButton(\"\")" + action},
        {"button awkward title",
         &ButtonDescriptors::button,
         "",
         {{"title", V::text("Say \"hi\" \\ now\n\u00e9\u2014\u00b7 \u2028\U0001F600")}, {"symbol", V::text("a\"b")}},
         "PelyxButton(\"Say \\\"hi\\\" \\\\ now\\n\u00e9\u2014\u00b7 \\u{2028}\U0001F600\", systemImage: \"a\\\"b\")" +
             action},
        // Icon button
        {"icon defaults",
         &ButtonDescriptors::iconButton,
         "",
         {},
         "PelyxIconButton(systemImage: \"square.and.arrow.up\", accessibilityLabel: \"Share\")" + action},
        {"icon prominent",
         &ButtonDescriptors::iconButton,
         "prominent",
         {},
         "PelyxIconButton(systemImage: \"star.fill\", accessibilityLabel: \"Favourite\", variant: .prominent)" +
             action},
        {"icon destructive large",
         &ButtonDescriptors::iconButton,
         "destructive",
         {{"size", V::size(PelyxControlSize::large)}},
         "PelyxIconButton(systemImage: \"trash\", accessibilityLabel: \"Delete\", role: .destructive, size: .large)" +
             action},
        {"icon empty",
         &ButtonDescriptors::iconButton,
         "",
         {{"symbol", V::text("")}, {"label", V::text("")}},
         "PelyxIconButton(systemImage: \"questionmark\", accessibilityLabel: \"\")" + action},
        // Floating button
        {"floating defaults",
         &ButtonDescriptors::floatingButton,
         "",
         {},
         floatingHost + "\"New note\", systemImage: \"plus\")" + action},
        {"floating extended",
         &ButtonDescriptors::floatingButton,
         "extended",
         {},
         floatingHost + "\"New note\", systemImage: \"plus\", isExtended: true)" + action},
        {"floating leading",
         &ButtonDescriptors::floatingButton,
         "leading",
         {},
         floatingHost + "\"New note\", systemImage: \"plus\", position: .bottomLeading)" + action},
        {"floating hidden, no symbol",
         &ButtonDescriptors::floatingButton,
         "",
         {{"presented", V::bool_(false)}, {"symbol", V::text("")}, {"position", V::choice("topLeading")}},
         floatingHost + "\"New note\", systemImage: \"plus\", position: .topLeading, isPresented: false)" + action},
        // Split button
        {"split defaults",
         &ButtonDescriptors::splitButton,
         "",
         {},
         "PelyxSplitButton(\"Send\", systemImage: \"paperplane\", variant: .prominent) {\n    // primary action\n} "
         "menu: {\n"
         "    Button(\"Send later\u2026\") { }\n    Button(\"Save as draft\") { }\n}"},
        {"split regular, four items, small",
         &ButtonDescriptors::splitButton,
         "regular",
         {{"items", V::number(4)}, {"size", V::size(PelyxControlSize::small)}, {"symbol", V::text("")}},
         "PelyxSplitButton(\"Send\", size: .small) {\n    // primary action\n} menu: {\n    Button(\"Send "
         "later\u2026\") { }\n"
         "    Button(\"Save as draft\") { }\n    Button(\"Send without formatting\") { }\n    Button(\"Print\") { "
         "}\n}"},
        {"split items beyond the range",
         &ButtonDescriptors::splitButton,
         "",
         {{"items", V::number(1e300)}},
         "PelyxSplitButton(\"Send\", systemImage: \"paperplane\", variant: .prominent) {\n    // primary action\n} "
         "menu: {\n"
         "    Button(\"Send later\u2026\") { }\n    Button(\"Save as draft\") { }\n    Button(\"Send without "
         "formatting\") { }\n"
         "    Button(\"Print\") { }\n}"},
        // Button group
        {"group defaults",
         &ButtonDescriptors::buttonGroup,
         "",
         {},
         "PelyxButtonGroup(accessibilityLabel: \"Text style\") {\n" + member("bold", "Bold") + "\n" +
             member("italic", "Italic") + "\n" + member("underline", "Underline") + "\n}"},
        {"group vertical",
         &ButtonDescriptors::buttonGroup,
         "vertical",
         {},
         "PelyxButtonGroup(axis: .vertical, accessibilityLabel: \"Text style\") {\n" + member("bold", "Bold") + "\n" +
             member("italic", "Italic") + "\n}"},
        {"group wide spacing, five",
         &ButtonDescriptors::buttonGroup,
         "",
         {{"spacing", V::choice("lg")}, {"count", V::number(5)}},
         "PelyxButtonGroup(spacing: .lg, accessibilityLabel: \"Text style\") {\n" + member("bold", "Bold") + "\n" +
             member("italic", "Italic") + "\n" + member("underline", "Underline") + "\n" +
             member("strikethrough", "Strikethrough") + "\n" + member("textformat.size", "Text size") + "\n}"},
    });
}

TEST_F(ButtonDescriptorsTests, SnippetsOfValuesWithoutTheFieldsReadTheFieldDefaults) {
    // Values of another component (here: none at all) hold none of the fields: every field
    // reads as its declared default, never as an empty text or a zero.
    for (const DescriptorBuilder builder : ButtonDescriptors::builders()) {
        // The loop takes whatever builders() returns, so a descriptor added there is covered
        // without a change here.
        const ComponentDescriptor descriptor = builder();
        // No expected source is needed: the same descriptor writes both snippets, once from an
        // empty set of values and once from its defaults, and the two must agree.
        EXPECT_EQ(descriptor.makeSnippet()(InspectorValues({})), descriptor.makeSnippet()(descriptor.defaultValues()))
            << descriptor.id();
    }
}

TEST_F(ButtonDescriptorsTests, EnumerationChoicesListTheKitCasesInOrder) {
    // Collects the option ids of one choice field in the order they are offered. An id that
    // matches no field gives an empty list, which then fails the comparison with the expected
    // cases.
    const auto optionIDs = [](const ComponentDescriptor& descriptor, const std::string& fieldID) {
        std::vector<std::string> ids;
        for (const InspectorField& field : descriptor.fields()) {
            if (field.id == fieldID) {
                // std::get throws if the field is of another kind than Choice, so a field that
                // changes its kind fails the test instead of passing unnoticed.
                for (const InspectorField::Option& option :
                     std::get<InspectorField::Kind::Choice>(field.kind.value()).options) {
                    // The inspector shows the case name itself, so title and id have to be the
                    // same string.
                    EXPECT_EQ(option.title, option.id);
                    ids.push_back(option.id);
                }
            }
        }
        return ids;
    };
    // Vectors compare element by element, so the order is checked as well as the names. The ids
    // matter beyond the inspector: the snippet writes them after a dot, as "topLeading" becomes
    // .topLeading.
    EXPECT_EQ(
        optionIDs(ButtonDescriptors::floatingButton(), "position"),
        (std::vector<std::string>{"bottomTrailing", "bottomLeading", "bottomCenter", "topTrailing", "topLeading"}));
    EXPECT_EQ(optionIDs(ButtonDescriptors::buttonGroup(), "spacing"),
              (std::vector<std::string>{"xxs", "xs", "sm", "md", "lg"}));
}

// --- Previews ---------------------------------------------------------------------------------

ui::View previewOf(DescriptorBuilder builder, const std::string& variant = "", const InspectorValueMap& changes = {}) {
    // Makes only the view. Canvas size and the bare mode belong to the host, so each test sets
    // them there.
    const ComponentDescriptor descriptor = builder();
    return descriptor.makePreview()(valuesOf(descriptor, variant, changes));
}

// The asterisks would turn into emphasis if the title were read as Markdown. Finding the button by
// a label that still contains them shows that the text is taken as typed.
TEST_F(ButtonDescriptorsTests, ButtonPreviewShowsTheHeroVerbatimAmongItsFamily) {
    auto shown = descriptor_test::host(
        previewOf(&ButtonDescriptors::button, "",
                  {{"title", InspectorValue::text("*Keep* it")}, {"disabled", InspectorValue::bool_(true)}}));
    const ui::TestElement hero = shown->find(ui::byLabel("*Keep* it"));
    EXPECT_EQ(hero.role(), ui::AccessibilityRole::button);
    EXPECT_FALSE(hero.isEnabled());
    EXPECT_TRUE(shown->find(ui::bySymbol("checkmark")).exists());
    // Disabling applies to the hero alone, so the buttons around it have to stay enabled.
    for (const char* sibling : {"Cancel", "Delete", "Publish", "Small", "Regular", "Large"})
        EXPECT_TRUE(shown->find(ui::byLabel(sibling)).isEnabled()) << sibling;

    // A bare host shows the button without the scene around it, so the hero is there and its
    // siblings are not.
    auto bare = descriptor_test::host(previewOf(&ButtonDescriptors::button), {.isBare = true});
    EXPECT_TRUE(bare->find(ui::byLabel("Save changes")).exists());
    EXPECT_FALSE(bare->find(ui::byLabel("Cancel")).exists());
}

TEST_F(ButtonDescriptorsTests, ButtonVariantChangesTheHeroAndTheSizeRowOnly) {
    for (const bool isProminent : {false, true}) {
        auto shown = descriptor_test::host(previewOf(&ButtonDescriptors::button, isProminent ? "prominent" : ""));
        // The hero and the three size samples are expected to share this style: "glass" for the
        // default values and "glassProminent" for the prominent variant.
        const std::string variantStyle = isProminent ? "glassProminent" : "glass";
        EXPECT_EQ(ui::buttonStyleName(*shown, ui::byLabel("Save changes")), variantStyle);
        for (const char* size : {"Small", "Regular", "Large"})
            EXPECT_EQ(ui::buttonStyleName(*shown, ui::byLabel(size)), variantStyle) << size;
        // Cancel and Publish have fixed styles. Checking them in both passes shows that the
        // variant does not leak into the rest of the family.
        EXPECT_EQ(ui::buttonStyleName(*shown, ui::byLabel("Cancel")), "glass");
        EXPECT_EQ(ui::buttonStyleName(*shown, ui::byLabel("Publish")), "glassProminent");
    }
}

TEST_F(ButtonDescriptorsTests, NarrowButtonPreviewStacksTheActionsButKeepsTheSizesInARow) {
    // One width has room for the actions side by side, the other forces them to stack.
    for (const double width : {800.0, 200.0}) {
        auto shown = descriptor_test::host(previewOf(&ButtonDescriptors::button), {.size = {width, 600}});
        // Equal top edges mean that the two actions stand in one row; once stacked, they start at
        // different heights.
        const bool isRow =
            shown->find(ui::byLabel("Cancel")).frame().minY() == shown->find(ui::byLabel("Publish")).frame().minY();
        EXPECT_EQ(isRow, width == 800) << width;
        // Compares the vertical centres and not the top edges, because controls of different
        // heights centred in a row share only their middle line.
        EXPECT_EQ(shown->find(ui::byLabel("Small")).frame().midY(), shown->find(ui::byLabel("Large")).frame().midY())
            << width;
    }
}

TEST_F(ButtonDescriptorsTests, IconButtonPreviewUsesAPlaceholderSymbolAndTheVerbatimLabel) {
    auto shown = descriptor_test::host(
        previewOf(&ButtonDescriptors::iconButton, "prominent",
                  {{"symbol", InspectorValue::text("")}, {"label", InspectorValue::text("Like")}}));
    // The hero speaks its label as typed; the scene's own "Like" is the first of the group.
    EXPECT_EQ(shown->count(ui::byLabel("Like")), 2U);
    // An empty symbol gives the same placeholder in the preview as in the generated snippet.
    EXPECT_TRUE(shown->find(ui::bySymbol("questionmark")).exists());
    // The size samples follow the prominent variant. Comment and Delete stay plain beside it, and
    // Favourite is prominent as part of the scene.
    EXPECT_EQ(ui::buttonStyleName(*shown, ui::byLabel("Small")), "glassProminent");
    EXPECT_EQ(ui::buttonStyleName(*shown, ui::byLabel("Comment")), "glass");
    EXPECT_EQ(ui::buttonStyleName(*shown, ui::byLabel("Delete")), "glass");
    EXPECT_EQ(ui::buttonStyleName(*shown, ui::byLabel("Favourite")), "glassProminent");
}

TEST_F(ButtonDescriptorsTests, FloatingButtonAlwaysFloatsOverTheWholeBoard) {
    // For this component even a bare host keeps the board, because the button needs something to
    // float over. The plain button and the split button lose their scene in that mode.
    auto bare =
        descriptor_test::host(previewOf(&ButtonDescriptors::floatingButton), {.size = {600, 700}, .isBare = true});
    EXPECT_TRUE(bare->find(ui::byText("Sketchbook")).exists());
    // Serves as the reference position for the leading variant. Both hosts use the same 600 by 700
    // canvas, without which the two frames could not be compared.
    const ui::Rect button = bare->find(ui::byLabel("New note")).frame();

    auto leading =
        descriptor_test::host(previewOf(&ButtonDescriptors::floatingButton, "leading"), {.size = {600, 700}});
    // The leading position moves the button sideways only: its centre lies further left, while its
    // bottom edge stays at the same height.
    EXPECT_LT(leading->find(ui::byLabel("New note")).frame().midX(), button.midX());
    EXPECT_EQ(leading->find(ui::byLabel("New note")).frame().maxY(), button.maxY());

    // Turning presented off removes the button but must leave the list beneath it in place.
    auto hidden = descriptor_test::host(
        previewOf(&ButtonDescriptors::floatingButton, "", {{"presented", InspectorValue::bool_(false)}}));
    EXPECT_FALSE(hidden->find(ui::byLabel("New note")).exists());
    EXPECT_TRUE(hidden->find(ui::byText("Harbour")).exists());
}

TEST_F(ButtonDescriptorsTests, SplitButtonMenuHoldsTheChosenNumberOfItems) {
    // Three of the four possible items, so the list below has to stop before "Print".
    auto shown =
        descriptor_test::host(previewOf(&ButtonDescriptors::splitButton, "", {{"items", InspectorValue::number(3)}}));
    EXPECT_TRUE(shown->find(ui::byText("Atelier Nord")).exists());
    // The split button has a main part labelled "Send" and a separate pop-up part. Only the latter
    // opens the menu, and it must be tapped before the open items can be read.
    shown->find(ui::byRole(ui::AccessibilityRole::popUpButton)).tap();
    EXPECT_EQ(ui::openMenuItems(*shown),
              (std::vector<std::string>{"Send later\u2026", "Save as draft", "Send without formatting"}));

    // The default values in a bare host leave the split button alone, without the message scene.
    auto bare = descriptor_test::host(previewOf(&ButtonDescriptors::splitButton), {.isBare = true});
    EXPECT_TRUE(bare->find(ui::byLabel("Send")).exists());
    EXPECT_FALSE(bare->find(ui::byText("Atelier Nord")).exists());
}

TEST_F(ButtonDescriptorsTests, ButtonGroupStandsBelowTheNotesOrBesideThemWhenVertical) {
    for (const bool isVertical : {false, true}) {
        auto shown = descriptor_test::host(previewOf(&ButtonDescriptors::buttonGroup, isVertical ? "vertical" : ""),
                                           {.size = {800, 700}});
        // This text stands for the whole block of notes, and the group's place is measured against
        // its edges.
        const ui::Rect notes = shown->find(ui::byText("Minutes of 3 December")).frame();
        const ui::Rect bold = shown->find(ui::byLabel("Bold")).frame();
        const ui::Rect italic = shown->find(ui::byLabel("Italic")).frame();
        // The vertical variant has only two members, Bold and Italic, so Underline is missing
        // there and appears once in the default group. The snippets expect the same counts.
        EXPECT_EQ(shown->count(ui::byLabel("Underline")), isVertical ? 0U : 1U);
        // In the vertical layout the group stands to the right of the notes and its members run
        // downwards.
        if (isVertical) {
            EXPECT_GT(bold.minX(), notes.maxX());
            EXPECT_GT(italic.minY(), bold.minY());
        } else {
            // In the default layout the group lies below the notes and its members run from left
            // to right.
            EXPECT_GT(bold.minY(), notes.maxY());
            EXPECT_GT(italic.minX(), bold.minX());
        }
        // Neither scene grows past 420 points in an 800-point canvas.
        EXPECT_LE(std::max(bold.maxX(), notes.maxX()) - std::min(bold.minX(), notes.minX()), 420) << isVertical;
    }
}

}  // namespace

}  // namespace button_descriptors_tests
