// Text fields as a person types into them: typing, caret moves and selections by keys and
// pointer, the clipboard, undo, input-method composition, submission, and bindings that clamp,
// filter or refuse what is typed.

#include "Platform/UI/Controls/TextField.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/UI/Controls/LabeledContent.h"
#include "Platform/UI/Controls/SecureField.h"
#include "Platform/UI/Controls/TextEditor.h"
#include "Platform/UI/Controls/internal/TextEditing.h"
#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/TextInputTraits.h"
#include "Platform/UI/UI.h"
#include "Platform/UI/tests/BoundValue.h"

namespace {

using ui::EventModifiers;
using ui::KeyEquivalent;

// Types, clicks and presses keys in text fields, secure fields and a text editor hosted by a
// TestHost, then reads back what the input left behind. A test builds a host around a control
// whose bindings lead to BoundValue objects, sends input through the host, and compares the stored
// text and selection, the element's accessibility value or the display list. In the fixture,
// show() must run before field() or press(), since the host pointer is null until then. Keys go to
// whichever control has focus, so a test first types through the element, or focuses it. The last
// test calls the offset helpers directly, without a host.
struct TextFieldFixture : ::testing::Test {
    uitest::BoundValue<std::string> text{""};
    uitest::BoundValue<ui::TextSelection> selection{};
    std::unique_ptr<ui::TestHost> host;

    // The fixture's selection binding replaces any selection the caller put in the options, so
    // each test using show() can read the caret from selection. The width is fixed at 300 and the
    // height left to the field.
    void show(ui::Binding<std::string> binding, ui::TextFieldOptions options = {}) {
        options.selection = selection.binding();
        host = std::make_unique<ui::TestHost>(ui::TextField("Name", binding, options).frame(300, std::nullopt),
                                              ui::TestHost::Options{.size = {300, 100}});
    }
    void show() { show(text.binding()); }
    // Looks the element up in the current host on each call, so it also works after a test has
    // replaced the host.
    ui::TestElement field() { return host->find(ui::byLabel("Name")); }
    void press(KeyEquivalent key, EventModifiers modifiers = {}) { host->pressKey(key, modifiers); }
    // A caret is an empty selection: both ends hold the same offset.
    ui::TextSelection caretAt(std::size_t offset) { return {offset, offset}; }
};

TEST_F(TextFieldFixture, TypingWritesTheBindingAndMovesTheCaret) {
    show();
    ui::TestElement name = field();
    EXPECT_EQ(name.role(), ui::AccessibilityRole::textField);
    // Typing through the element also gives it focus, as the last check confirms; later tests rely
    // on this before sending bare keys to the host.
    name.typeText("Hello");
    EXPECT_EQ(text.get(), "Hello");
    EXPECT_EQ(name.value(), "Hello");
    EXPECT_EQ(selection.get(), caretAt(5));
    EXPECT_TRUE(name.isFocused());
}

// One row of the key table. The keys are pressed in order, each with its own modifiers, and the
// text and selection are compared only after the last one. The name becomes part of the test's
// name, so it must be unique and hold only characters that GoogleTest allows there.
struct KeyCase {
    const char* name;
    std::vector<std::pair<KeyEquivalent, EventModifiers>> keys;
    std::string expectedText;
    ui::TextSelection expectedSelection;
};

// Takes its parameter through WithParamInterface, not TestWithParam, because the fixture already
// derives from ::testing::Test and a second Test base would make the class ambiguous.
class TextFieldKeyTests : public TextFieldFixture, public ::testing::WithParamInterface<KeyCase> {};

// Each case starts from "one two three" with the caret at the end.
TEST_P(TextFieldKeyTests, KeysMoveSelectAndErase) {
    show();
    field().typeText("one two three");
    for (const auto& [key, modifiers] : GetParam().keys) press(key, modifiers);
    EXPECT_EQ(text.get(), GetParam().expectedText);
    EXPECT_EQ(selection.get(), GetParam().expectedSelection);
}

// The starting text is 13 characters long and its words begin at 0, 4 and 8, which gives the
// expected offsets: a word step left from 13 lands on 8, and a second on 4. Selections are
// expected with the lower offset first even when made leftwards, so two shifted steps from 13 give
// {11, 13}. Deleting back over a word removes "three" but keeps the space before it, leaving eight
// characters.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextFieldKeyTests,
    ::testing::Values(
        KeyCase{"LeftMovesByACharacter",
                {{KeyEquivalent::leftArrow, {}}, {KeyEquivalent::leftArrow, {}}},
                "one two three",
                {11, 11}},
        KeyCase{
            "OptionLeftMovesByAWord",
            {{KeyEquivalent::leftArrow, EventModifiers::option}, {KeyEquivalent::leftArrow, EventModifiers::option}},
            "one two three",
            {4, 4}},
        KeyCase{"CtrlLeftMovesByAWord", {{KeyEquivalent::leftArrow, EventModifiers::command}}, "one two three", {8, 8}},
        KeyCase{"HomeGoesToTheStart", {{KeyEquivalent::home, {}}}, "one two three", {0, 0}},
        KeyCase{"ShiftExtendsTheSelection",
                {{KeyEquivalent::leftArrow, EventModifiers::shift}, {KeyEquivalent::leftArrow, EventModifiers::shift}},
                "one two three",
                {11, 13}},
        KeyCase{"ShiftOptionSelectsAWord",
                {{KeyEquivalent::leftArrow, EventModifiers::shift | EventModifiers::option}},
                "one two three",
                {8, 13}},
        KeyCase{"BackspaceErasesACharacter", {{KeyEquivalent::delete_, {}}}, "one two thre", {12, 12}},
        KeyCase{"OptionBackspaceErasesAWord", {{KeyEquivalent::delete_, EventModifiers::option}}, "one two ", {8, 8}},
        KeyCase{"DeleteErasesForward",
                {{KeyEquivalent::home, {}}, {KeyEquivalent::deleteForward, {}}},
                "ne two three",
                {0, 0}},
        KeyCase{"BackspaceErasesTheSelection",
                {{KeyEquivalent{'a'}, EventModifiers::command}, {KeyEquivalent::delete_, {}}},
                "",
                {0, 0}},
        KeyCase{"LeftCollapsesASelectionToItsStart",
                {{KeyEquivalent{'a'}, EventModifiers::command}, {KeyEquivalent::leftArrow, {}}},
                "one two three",
                {0, 0}}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST_F(TextFieldFixture, CutCopyAndPasteUseTheWindowsClipboard) {
    show();
    field().typeText("alpha beta");
    // Selects "beta", from 10 back to 6, for both the copy and the cut below.
    press(KeyEquivalent::leftArrow, EventModifiers::shift | EventModifiers::option);
    press(KeyEquivalent{'c'}, EventModifiers::command);
    EXPECT_EQ(host->fakePasteboard().string(), "beta");
    // Copying must have left the selection in place, or the cut would have nothing to remove.
    press(KeyEquivalent{'x'}, EventModifiers::command);
    EXPECT_EQ(text.get(), "alpha ");
    // Pasting happens at the caret, so moving to the start puts "beta" before "alpha ". The caret
    // then stands at 4, which is where the next paste goes in.
    press(KeyEquivalent::home);
    press(KeyEquivalent{'v'}, EventModifiers::command);
    EXPECT_EQ(text.get(), "betaalpha ");
    host->fakePasteboard().setString("two\nlines");
    press(KeyEquivalent{'v'}, EventModifiers::command);
    EXPECT_EQ(text.get(), "betatwo linesalpha ");  // a single-line field keeps breaks as spaces
}

TEST_F(TextFieldFixture, UndoTakesBackATypingRunAtOnceAndRedoRestoresIt) {
    show();
    field().typeText("hello");
    press(KeyEquivalent::leftArrow);  // ends the run
    // The caret is at 4, between the second "l" and the "o", so the text becomes "hellXo". Typing
    // through the host keeps the caret where the arrow key put it.
    host->typeText("X");
    // The first undo removes only the "X", because the caret move separated it from the first run.
    // The second removes all five letters of "hello" in one step.
    press(KeyEquivalent{'z'}, EventModifiers::command);
    EXPECT_EQ(text.get(), "hello");
    press(KeyEquivalent{'z'}, EventModifiers::command);
    EXPECT_EQ(text.get(), "");
    // Redo answers to two shortcuts, and each press restores one run: Shift with Z brings back
    // "hello", then Y brings back the "X" at its old place.
    press(KeyEquivalent{'z'}, EventModifiers::command | EventModifiers::shift);
    EXPECT_EQ(text.get(), "hello");
    press(KeyEquivalent{'y'}, EventModifiers::command);
    EXPECT_EQ(text.get(), "hellXo");
}

TEST_F(TextFieldFixture, ABindingThatClampsKeepsTheCaretAtTheEnd) {
    // The function is applied to what the field writes, so the stored text never exceeds five
    // bytes. The field proposes a longer text and has to settle on the shorter one that the
    // binding kept.
    auto clamped = text.binding().sanitized([](const std::string& s) { return s.substr(0, 5); });
    show(clamped);
    // Eight letters are typed and five kept. A caret that counted keystrokes would stand at 8,
    // past the end of the text, so it has to come back to 5.
    field().typeText("abcdefgh");
    EXPECT_EQ(text.get(), "abcde");
    EXPECT_EQ(selection.get(), caretAt(5));
    press(KeyEquivalent::home);
    host->typeText("Z");  // the binding cuts the end off; the caret stays after Z
    EXPECT_EQ(text.get(), "Zabcd");
    EXPECT_EQ(selection.get(), caretAt(1));
}

TEST_F(TextFieldFixture, ABindingThatFiltersOrRefusesNeverBreaksTheCaret) {
    // Keeps the digits and drops every other character, so a write can come back shorter at any
    // position, not only at the end.
    auto digits = text.binding().sanitized([](const std::string& s) {
        std::string kept;
        for (char c : s)
            if (c >= '0' && c <= '9') kept += c;
        return kept;
    });
    show(digits);
    field().typeText("12");
    press(KeyEquivalent::leftArrow);
    // The field proposes "1x2" and gets "12" back. A caret moved on for the dropped letter would
    // stand at 2.
    host->typeText("x");  // dropped: the caret stays between the digits
    EXPECT_EQ(text.get(), "12");
    EXPECT_EQ(selection.get(), caretAt(1));
    // Shows that the caret is really between the digits: the 9 lands at offset 1 and gives "192",
    // not "129".
    host->typeText("9");
    EXPECT_EQ(text.get(), "192");

    uitest::BoundValue<std::string> locked{"fixed"};
    // The predicate returns false for any value, so no write reaches the stored text. Assigning
    // the new host also destroys the one that held the digits field.
    host = std::make_unique<ui::TestHost>(
        ui::TextField("Locked", locked.binding().refusing([](const std::string&) { return false; })),
        ui::TestHost::Options{.size = {300, 100}});
    host->find(ui::byLabel("Locked")).typeText("more");
    EXPECT_EQ(locked.get(), "fixed");
    // The field must show the stored text again as well, not the letters that were refused.
    EXPECT_EQ(host->find(ui::byLabel("Locked")).value(), "fixed");
}

// A binding that reads the text as it was when the view was built: a keystroke shows only
// once the model's change has rebuilt the field, and must still land after the caret.
struct SnapshotField : ui::Component<SnapshotField> {
    // Shared by the test, the component and the setter's closure, so they all work on one model.
    std::shared_ptr<uitest::BoundValue<std::string>> model;
    ui::View body(ui::Context&) const {
        // The getter returns a copy of the text taken when body() ran, while the setter writes to
        // the live model. Between a write and the next body() the binding therefore still reports
        // the old text.
        ui::Binding<std::string> binding([shown = model->get()] { return shown; },
                                         [model = model](const std::string& v) { model->set(v); });
        return ui::TextField("Title", binding).frame(300, std::nullopt);
    }
};

TEST(TextFieldLateBindingTests, TypingIntoABindingThatShowsItsWriteLaterKeepsTheCaretMoving) {
    auto model = std::make_shared<uitest::BoundValue<std::string>>("Loft on the canal");
    ui::TestHost host(SnapshotField{.model = model}, {.size = {300, 100}});
    host.find(ui::byLabel("Title")).focus();
    host.pressKey(KeyEquivalent::home);
    // Four steps from the start put the caret at offset 4, just after "Loft".
    for (int i = 0; i < 4; ++i) host.pressKey(KeyEquivalent::rightArrow);
    // Sends four characters, each of which has to go in after the one before it. If the caret were
    // pulled back to fit the old text, the letters would land out of order.
    host.typeText(" now");
    EXPECT_EQ(model->get(), "Loft now on the canal");
    // A separate call checks that the caret is still at 8, after "Loft now", once the earlier
    // keystrokes have been handled.
    host.typeText("!");
    EXPECT_EQ(model->get(), "Loft now! on the canal");
}

TEST_F(TextFieldFixture, CompositionIsShownButWrittenOnlyWhenCommitted) {
    show();
    field().typeText("ab");
    // Starts a composition at the caret. The composed letters belong to the field alone until text
    // is committed, so the binding keeps "ab" while the accessibility value already includes them.
    host->composeText("ni", 2);
    EXPECT_EQ(text.get(), "ab");
    EXPECT_EQ(field().value(), "abni");  // shown at the caret
    bool isUnderlined = false;
    // The composition's underline is recognised by its size: a fill 1 point high and 13 points
    // wide, which is two characters of 6.5 points.
    for (const auto* fill : host->displayList().all<ui::display::FillPath>())
        isUnderlined =
            isUnderlined || (fill->path.boundingRect().height() == 1 && fill->path.boundingRect().width() == 13);
    EXPECT_TRUE(isUnderlined);
    // The committed character takes the place of the composed letters; if it were merely added,
    // the result would be "abni你".
    host->typeText("你");
    EXPECT_EQ(text.get(), "ab你");
    EXPECT_EQ(field().value(), "ab你");
}

TEST_F(TextFieldFixture, ClicksPlaceTheCaretDoubleClicksSelectAWordAndDragsSelect) {
    show();
    field().typeText("one two");
    const ui::Rect frame = field().frame();
    // The fixed-metrics engine draws each character 6.5 points wide; the text starts 6 points in.
    const double textX = frame.minX() + 6;
    // The click is 14 points into the text, just past the boundary at 13 points that follows the
    // second character, so the nearest caret position is 2.
    host->click({textX + 6.5 * 2 + 1, frame.midY()});
    EXPECT_EQ(selection.get(), caretAt(2));
    // The last argument is the click count. A double click arrives as a first click with count 1
    // and a second with count 2 at the same point, here offset 5, inside "two", whose range is 4
    // to 7.
    host->click({textX + 6.5 * 5, frame.midY()}, 1);
    host->click({textX + 6.5 * 5, frame.midY()}, 2);
    EXPECT_EQ(selection.get(), (ui::TextSelection{4, 7}));
    // The selected word is replaced, not added to.
    host->typeText("six");
    EXPECT_EQ(text.get(), "one six");
    // The press, 1 point into the text, anchors the selection at 0. The move to 19.5 points, three
    // characters in, carries the other end to 3, and the release leaves it there.
    host->sendPointer({ui::PointerEvent::Kind::down, {textX + 1, frame.midY()}});
    host->sendPointer({ui::PointerEvent::Kind::moved, {textX + 6.5 * 3, frame.midY()}});
    host->sendPointer({ui::PointerEvent::Kind::up, {textX + 6.5 * 3, frame.midY()}});
    EXPECT_EQ(selection.get(), (ui::TextSelection{0, 3}));
}

TEST_F(TextFieldFixture, ATrailingFieldKeepsItsTextAtTheRightForDrawingAndClicks) {
    // Builds the host directly because show() has no way to add the alignment modifier. It still
    // passes the fixture's selection, and the label stays "Name" so that field() works.
    host = std::make_unique<ui::TestHost>(
        ui::TextField("Name", text.binding(), ui::TextFieldOptions{.selection = selection.binding()})
            .multilineTextAlignment(ui::TextAlignment::trailing)
            .frame(300, std::nullopt),
        ui::TestHost::Options{.size = {300, 100}});
    field().typeText("42");
    const ui::Rect frame = field().frame();
    // The text ends 6 points in from the right, plus the caret's 2 points.
    const double textX = frame.maxX() - 6 - 2 - 6.5 * 2;
    const auto texts = host->displayList().all<ui::display::DrawText>();
    ASSERT_FALSE(texts.empty());
    EXPECT_NEAR(texts.back()->origin.x, textX, 0.5);
    // A point 7.5 into the text is just past the first character's end at 6.5, so the caret goes
    // to 1. This fails if clicks are measured from the left edge while drawing is aligned to the
    // right.
    host->click({textX + 6.5 + 1, frame.midY()});
    EXPECT_EQ(selection.get(), caretAt(1));
    // A click in the empty space left of the text goes to the nearest offset, the start.
    host->click({frame.minX() + 20, frame.midY()});
    EXPECT_EQ(selection.get(), caretAt(0));
}

TEST_F(TextFieldFixture, ASelectionWrittenByTheCallerIsWhereTypingGoes) {
    show();
    field().typeText("hello world");
    // Selects "hello" from outside the field. The host is updated before any typing so that the
    // new selection is taken up first; the typed word then replaces those five characters instead
    // of following "world".
    selection.set({0, 5});
    host->update();
    host->typeText("howdy");
    EXPECT_EQ(text.get(), "howdy world");
}

TEST_F(TextFieldFixture, ReturnSubmitsAndADisabledFieldTakesNoInput) {
    int submits = 0;
    // Both fields share one text binding and are told apart by their labels. The selection is not
    // bound here, since only the text, the submit count and the focus are checked.
    host =
        std::make_unique<ui::TestHost>(ui::VStack({ui::TextField("Name", text.binding()).onSubmit([&] { ++submits; }),
                                                   ui::TextField("Off", text.binding()).disabled(true)}),
                                       ui::TestHost::Options{.size = {300, 100}});
    host->find(ui::byLabel("Name")).typeText("a");
    // Return must submit once and leave no line break in the text, which is why the text is
    // compared as well.
    host->pressKey(KeyEquivalent::return_);
    EXPECT_EQ(submits, 1);
    EXPECT_EQ(text.get(), "a");
    EXPECT_FALSE(host->find(ui::byLabel("Off")).isEnabled());
    host->find(ui::byLabel("Off")).tap();
    EXPECT_FALSE(host->find(ui::byLabel("Off")).isFocused());
}

TEST_F(TextFieldFixture, ThePromptShowsWhileTheTextIsEmpty) {
    // The prompt differs from the label "Name", so finding it in the display list cannot be
    // mistaken for finding the label.
    show(text.binding(), {.prompt = ui::Text("Name, category or type")});
    // Reads the host's display list anew on each call, so the same check serves before and after
    // typing. Layouts without runs are skipped because the comparison looks at the first run.
    auto hasPrompt = [&] {
        for (const auto* draw : host->displayList().all<ui::display::DrawText>())
            if (!draw->layout->request.runs.empty() && draw->layout->request.runs[0].text == "Name, category or type")
                return true;
        return false;
    };
    EXPECT_TRUE(hasPrompt());
    field().typeText("x");
    EXPECT_FALSE(hasPrompt());
}

TEST_F(TextFieldFixture, AVerticalFieldGrowsWithinItsLineLimit) {
    // The limit lets the field grow from one line to three. The window is 300 points high, so that
    // limit and not the window stops the growth, and each typed word fits the 100-point width
    // without wrapping.
    host = std::make_unique<ui::TestHost>(ui::TextField("Name", text.binding(), {.axis = ui::Axis::vertical})
                                              .lineLimit(ui::LineLimit{1, 3, false})
                                              .frame(100, std::nullopt)
                                              .accessibilityIdentifier("notes"),
                                          ui::TestHost::Options{.size = {300, 300}});
    const double one = host->find(ui::byId("notes")).frame().height();
    host->find(ui::byLabel("Name")).typeText("first");
    // With Option held, Return puts a line break into the text.
    host->pressKey(KeyEquivalent::return_, EventModifiers::option);
    host->typeText("second");
    const double two = host->find(ui::byId("notes")).frame().height();
    EXPECT_GT(two, one);
    // Adds four more lines, six in all. The field may grow by just one line of 15.6 points beyond
    // its two-line height, while the binding still receives all six lines: the limit caps the
    // height, not the text.
    for (int i = 0; i < 4; ++i) {
        host->pressKey(KeyEquivalent::return_, EventModifiers::option);
        host->typeText("more");
    }
    EXPECT_NEAR(host->find(ui::byId("notes")).frame().height() - two, 15.6, 0.01);  // three lines at most
    EXPECT_EQ(text.get(), "first\nsecond\nmore\nmore\nmore\nmore");
}

// A label beside a field, in a row aligned on text baselines or as labelled content, stands on
// the line of the field's text, or of its prompt while the field is empty.
TEST(TextFieldLayoutTests, ALabelBesideAFieldStandsOnTheLineOfItsText) {
    // Each case builds a different row around the same label and field, so a single check covers
    // all the arrangements.
    struct Case {
        const char* name;
        std::function<ui::View(ui::View label, ui::View field)> row;
    };
    const std::vector<Case> rows{
        {"first baselines",
         [](ui::View label, ui::View field) {
             return ui::View(ui::HStack(ui::VerticalAlignment::firstTextBaseline, 8, {label, field}));
         }},
        {"last baselines",
         [](ui::View label, ui::View field) {
             return ui::View(ui::HStack(ui::VerticalAlignment::lastTextBaseline, 8, {label, field}));
         }},
        {"labelled content", [](ui::View label, ui::View field) { return ui::View(ui::LabeledContent(label, field)); }},
    };
    // Runs every arrangement twice, once with text in the field and once empty, when the prompt is
    // what gets drawn.
    for (const Case& row : rows)
        for (const std::string typed : {"Energy produced", ""}) {
            uitest::BoundValue<std::string> text{typed};
            ui::TestHost host(row.row(ui::Text("Title"), ui::TextField("Name", text.binding(), ui::Text("Chart title")))
                                  .frame(300, std::nullopt),
                              {.size = {300, 100}});
            // Maps each drawn text to its baseline in host coordinates, the drawing origin plus
            // the layout's first baseline. Texts are known by their first run, so the label and
            // the field's text must differ.
            std::map<std::string, double> baselines;
            for (const ui::display::DrawText* drawn : host.displayList().all<ui::display::DrawText>())
                baselines[drawn->layout->request.runs.front().text] = drawn->origin.y + drawn->layout->firstBaseline;
            const std::string shown = typed.empty() ? "Chart title" : typed;
            // Must come before the comparison: indexing a map with a missing key inserts 0, so two
            // missing texts would compare as equal.
            ASSERT_TRUE(baselines.contains("Title") && baselines.contains(shown)) << row.name;
            EXPECT_NEAR(baselines["Title"], baselines[shown], 0.01) << row.name << ", field showing " << shown;
        }
}

TEST(SecureFieldTests, ShowsBulletsAndNeverCopies) {
    uitest::BoundValue<std::string> password{""};
    ui::TestHost host(ui::SecureField("Password", password.binding()), {.size = {300, 100}});
    ui::TestElement field = host.find(ui::byLabel("Password"));
    field.typeText("hunter2");
    EXPECT_EQ(password.get(), "hunter2");
    // Seven characters are shown as seven bullets, while the binding holds the real text.
    EXPECT_EQ(field.value(), "•••••••");
    // Puts a known string on the pasteboard so that a copy or cut getting through would replace
    // it. Everything is selected first, since with an empty selection there would be nothing to
    // copy anyway.
    host.fakePasteboard().setString("kept");
    host.pressKey(KeyEquivalent{'a'}, EventModifiers::command);
    host.pressKey(KeyEquivalent{'c'}, EventModifiers::command);
    host.pressKey(KeyEquivalent{'x'}, EventModifiers::command);
    EXPECT_EQ(host.fakePasteboard().string(), "kept");
    // A refused cut must not erase the text either.
    EXPECT_EQ(password.get(), "hunter2");
    // The selection has survived the refused commands, so one key press erases the whole password
    // and not just its last character.
    host.pressKey(KeyEquivalent::delete_);
    EXPECT_EQ(password.get(), "");
}

TEST(SecureFieldTests, ARevealingFieldDrawsItsTextButStillNeverCopiesOrSpeaksIt) {
    uitest::BoundValue<std::string> password{"hunter2"};
    ui::TestHost host(ui::SecureField("Password", password.binding()).environment<ui::SecureTextRevealedKey>(true),
                      {.size = {300, 100}});
    ui::TestElement field = host.find(ui::byLabel("Password"));
    bool drawsPlainText = false;
    // Looks for the plain text among the drawn runs. Drawing and accessibility are checked
    // separately because revealing changes only the first: the value below is still bullets.
    for (const auto* draw : host.displayList().all<ui::display::DrawText>())
        if (!draw->layout->request.runs.empty() && draw->layout->request.runs[0].text == "hunter2")
            drawsPlainText = true;
    EXPECT_TRUE(drawsPlainText);
    EXPECT_EQ(field.value(), "•••••••");
    // Nothing has been typed in this test, so the field has to be focused before the shortcuts can
    // reach it.
    field.focus();
    host.fakePasteboard().setString("kept");
    host.pressKey(KeyEquivalent{'a'}, EventModifiers::command);
    host.pressKey(KeyEquivalent{'c'}, EventModifiers::command);
    host.pressKey(KeyEquivalent{'x'}, EventModifiers::command);
    EXPECT_EQ(host.fakePasteboard().string(), "kept");
    EXPECT_EQ(password.get(), "hunter2");
    host.typeText("!");
    EXPECT_EQ(password.get(), "!") << "typing replaces the selection as in any field";
}

TEST(SecureFieldTests, TellsInputMethodsItsTextIsSensitiveWhateverItsEnvironmentSays) {
    uitest::BoundValue<std::string> password{""};
    uitest::BoundValue<std::string> email{""};
    // The outer environment says that nothing is sensitive, and the secure field has to override
    // it. The email field sets its own traits closer in, to show that an ordinary field does pass
    // on what its environment says.
    ui::TestHost host(
        ui::VStack({ui::SecureField("Password", password.binding()),
                    ui::TextField("Email", email.binding())
                        .environment<ui::TextInputTraitsKey>(
                            {.autocorrectionDisabled = true, .contentType = ui::TextContentType::emailAddress})})
            .environment<ui::TextInputTraitsKey>({.isSensitive = false}),
        {.size = {300, 100}});
    EXPECT_EQ(host.focusedValues().get<ui::FocusedTextInputTraitsKey>(), nullptr) << "no field has focus";
    host.find(ui::byLabel("Password")).focus();
    // Stops the test when no traits are published, because the next line dereferences the pointer.
    ASSERT_NE(host.focusedValues().get<ui::FocusedTextInputTraitsKey>(), nullptr);
    EXPECT_TRUE(host.focusedValues().get<ui::FocusedTextInputTraitsKey>()->isSensitive);
    host.find(ui::byLabel("Email")).focus();
    // Focus moves here straight from the password field, so the published traits must follow the
    // focus and not stay marked as sensitive. They are copied out before the separate checks.
    const ui::TextInputTraits emailTraits = *host.focusedValues().get<ui::FocusedTextInputTraitsKey>();
    EXPECT_FALSE(emailTraits.isSensitive);
    EXPECT_TRUE(emailTraits.autocorrectionDisabled);
    EXPECT_EQ(emailTraits.contentType, ui::TextContentType::emailAddress);
}

TEST(TextEditorTests, ReturnBreaksLinesAndTheArrowsMoveBetweenThem) {
    uitest::BoundValue<std::string> notes{""};
    uitest::BoundValue<ui::TextSelection> selection{};
    ui::TestHost host(
        ui::TextEditor(notes.binding(), selection.binding()).frame(200, 100).accessibilityIdentifier("notes"),
        {.size = {300, 200}});
    ui::TestElement editor = host.find(ui::byId("notes"));
    editor.typeText("abcdef");
    // A plain Return breaks the line here, where in the single-line field it submits.
    host.pressKey(KeyEquivalent::return_);
    host.typeText("gh");
    EXPECT_EQ(notes.get(), "abcdef\ngh");
    // The caret is at 9, two characters into the second line, which starts at 7 after the break.
    // Moving up keeps the column and gives offset 2; moving down again gives 7 + 2 = 9.
    host.pressKey(KeyEquivalent::upArrow);
    EXPECT_EQ(selection.get(), (ui::TextSelection{2, 2}));
    host.pressKey(KeyEquivalent::downArrow);
    EXPECT_EQ(selection.get(), (ui::TextSelection{9, 9}));
}

TEST(TextEditorTests, ClicksDragsAndTheHighlightReachEveryLineBlankOnesIncluded) {
    // The offsets used below: "one" covers 0 to 3, the blank line is at 4, and "three" runs from 5
    // to 10.
    uitest::BoundValue<std::string> notes{"one\n\nthree"};
    uitest::BoundValue<ui::TextSelection> selection{};
    ui::TestHost host(
        ui::TextEditor(notes.binding(), selection.binding()).frame(200, 100).accessibilityIdentifier("notes"),
        {.size = {300, 200}});
    const auto texts = host.displayList().all<ui::display::DrawText>();
    ASSERT_FALSE(texts.empty());
    const ui::display::DrawText drawn = *texts.back();  // a copy: the display list is redrawn
    ASSERT_EQ(drawn.layout->lineCount(), 3);
    // The fixed-metrics engine draws each character 6.5 points wide.
    auto at = [&](int line, double characters) {
        return ui::Point{drawn.origin.x + 6.5 * characters + 1,
                         drawn.origin.y + drawn.layout->lines[std::size_t(line)].frame.midY()};
    };
    // The blank line has no characters, so a click five characters along it still lands on its
    // only offset, 4.
    host.click(at(1, 5));
    EXPECT_EQ(selection.get(), (ui::TextSelection{4, 4})) << "the blank line";
    // Two characters into the third line: 5 + 2 = 7.
    host.click(at(2, 2));
    EXPECT_EQ(selection.get(), (ui::TextSelection{7, 7}));

    // Drags from offset 1 on the first line, across the blank line, to three characters into the
    // last, 5 + 3 = 8.
    host.sendPointer({ui::PointerEvent::Kind::down, at(0, 1)});
    host.sendPointer({ui::PointerEvent::Kind::moved, at(1, 0)});
    host.sendPointer({ui::PointerEvent::Kind::moved, at(2, 3)});
    host.sendPointer({ui::PointerEvent::Kind::up, at(2, 3)});
    EXPECT_EQ(selection.get(), (ui::TextSelection{1, 8}));
    // Highlighted on each line: "ne" and its line break, the blank line's break, "thr".
    std::vector<ui::Rect> highlights;
    for (const auto* fill : host.displayList().all<ui::display::FillPath>()) {
        const ui::Rect bounds = fill->path.boundingRect();
        // Highlights are picked out by height: a fill as high as a text line counts, and other
        // fills are passed over.
        if (std::abs(bounds.height() - drawn.layout->lines[0].frame.height()) < 0.01) highlights.push_back(bounds);
    }
    ASSERT_EQ(highlights.size(), 3u);
    // The highlights are expected in line order, each centred on its own line.
    for (std::size_t line = 0; line < 3; ++line) EXPECT_NEAR(highlights[line].midY(), at(int(line), 0).y, 0.01) << line;
    EXPECT_NEAR(highlights[0].minX(), drawn.origin.x + 6.5, 0.01);
    // Reaches past the end of "one", because the selected line break is highlighted too.
    EXPECT_GT(highlights[0].maxX(), drawn.origin.x + 6.5 * 3);
    // The blank line has only its break to show, and must still get a visible width.
    EXPECT_GT(highlights[1].width(), 0);
    EXPECT_NEAR(highlights[2].minX(), drawn.origin.x, 0.01);
    EXPECT_NEAR(highlights[2].maxX(), drawn.origin.x + 6.5 * 3, 0.01);
}

TEST(TextEditingTests, WordsAndCharactersFollowGraphemesAndWordRuns) {
    using namespace ui::controls;
    const std::string text = "naïve 👍🏽 café";
    // Offsets count UTF-8 bytes: the "ï" takes two, so "naïve " is 7 bytes long and the emoji
    // starts at 7.
    const std::size_t emoji = std::string("naïve ").size();
    // The thumb and its skin tone are two code points of four bytes each but one character to the
    // reader, so a single step goes from 7 to 15.
    EXPECT_EQ(movedOffset(text, emoji, TextGranularity::character, TextDirection::forward),
              emoji + std::string("👍🏽").size());
    EXPECT_EQ(snappedOffset(text, emoji + 2), emoji);  // inside the emoji: back to its start
    // A word step forward stops at the word's end, offset 6, before the space.
    EXPECT_EQ(movedOffset(text, 0, TextGranularity::word, TextDirection::forward), emoji - 1);
    EXPECT_EQ(wordRange(text, 1), (TextSelectionRange{0, 6}));
    // Carries an offset over to a changed text: 4 is past the end of "ab" and falls back to 2,
    // while "vwxyz" is long enough for it to stay at 4.
    EXPECT_EQ(carriedOffset("abcdef", 4, "ab"), 2u);
    EXPECT_EQ(carriedOffset("abcdef", 4, "vwxyz"), 4u);
}

}  // namespace
