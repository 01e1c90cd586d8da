// Keyboard focus, key handling, shortcuts and the menu bar's commands.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/UI/KeyboardShortcutsEnabledKey.h"
#include "Platform/UI/Presentations/Sheet.h"
#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"
#include "Platform/UI/tests/BoundValue.h"

namespace {

// The values by which one focus state tells the form's two fields apart. The state is optional,
// and an empty one means that neither has focus.
enum class Field { name, email };

// Two focusable texts bound to one focus state, with a status text that spells the state out and
// buttons that set it. The key commands sit on the stack around them, so they are reached from
// whichever field has focus. What they do is written to the log shared with the test.
struct Form : ui::Component<Form> {
    std::shared_ptr<std::vector<std::string>> log;
    ui::View body(ui::Context& cx) const {
        auto focus = cx.focusState<Field>("focus");
        // A local copy for the closures below to capture; capturing the member would tie them to
        // this component value instead.
        auto log = this->log;
        return ui::VStack({
                              ui::Text("name")
                                  .frame(100, 20)
                                  .focusable()
                                  .focused(focus, Field::name)
                                  .accessibilityIdentifier("name"),
                              ui::Text("email")
                                  .frame(100, 20)
                                  .focusable()
                                  .focused(focus, Field::email)
                                  .accessibilityIdentifier("email"),
                              ui::Text(focus.get() == Field::email  ? "on email"
                                       : focus.get() == Field::name ? "on name"
                                                                    : "nowhere")
                                  .accessibilityIdentifier("status"),
                              ui::Button("Focus email", [focus] { focus.set(Field::email); }),
                              ui::Button("Dismiss", [focus] { focus.set(std::nullopt); }),
                          })
            .onMoveCommand([log](ui::MoveCommandDirection d) {
                // Only the upward direction is told apart, so any other arrow would show up in the
                // log as "other".
                log->push_back(d == ui::MoveCommandDirection::up ? "up" : "other");
            })
            .onExitCommand([log] { log->push_back("exit"); })
            .onSubmit([log] { log->push_back("submit"); });
    }
};

TEST(FocusTests, TabOrderFocusStateAndCommandsOfTheFocusedView) {
    auto log = std::make_shared<std::vector<std::string>>();
    ui::TestHost host(Form{.log = log}, {.size = {300, 200}});
    EXPECT_EQ(host.find(ui::byId("status")).text(), "nowhere");
    // The first Tab enters the window at the first focusable view in order. The status text is
    // checked as well, because it shows that the move was written back into the focus state and
    // the body evaluated again.
    host.pressTab();
    EXPECT_TRUE(host.find(ui::byId("name")).isFocused());
    EXPECT_EQ(host.find(ui::byId("status")).text(), "on name");
    host.pressTab();
    EXPECT_EQ(host.find(ui::byId("status")).text(), "on email");
    // Passing true walks the order backwards, from email to name.
    host.pressTab(true);
    EXPECT_EQ(host.find(ui::byId("status")).text(), "on name");
    // Focus is on the name field, which has no commands of its own; the three keys travel out to
    // the stack, each to the handler of its kind.
    host.pressKey(ui::KeyEquivalent::upArrow);
    host.pressKey(ui::KeyEquivalent::escape);
    host.pressKey(ui::KeyEquivalent::return_);
    EXPECT_EQ(*log, (std::vector<std::string>{"up", "exit", "submit"}));
    // Setting the focus state moves focus.
    host.find(ui::byText("Focus email")).tap();
    // The binding works both ways: here the state is written first and the focus follows, the
    // reverse of the Tab presses above.
    EXPECT_TRUE(host.find(ui::byId("email")).isFocused());
    EXPECT_NE(host.displayList().dump().find("focusRing"), std::string::npos);
    // Clearing it takes the focus away.
    host.find(ui::byText("Dismiss")).tap();
    EXPECT_FALSE(host.find(ui::byId("email")).isFocused());
    // With the state empty, neither comparison in the form holds and the last text is chosen.
    EXPECT_EQ(host.find(ui::byId("status")).text(), "nowhere");
}

// Two views with a Boolean focus state each; Return in the first focuses the second.
struct TwoFields : ui::Component<TwoFields> {
    ui::View body(ui::Context& cx) const {
        // Without a type argument the focus state is a Boolean, true while its one view has focus.
        // The two are independent values, so nothing in this component clears the first when the
        // second is set.
        auto first = cx.focusState("first");
        auto second = cx.focusState("second");
        return ui::VStack({
            ui::Text("first").frame(100, 20).focusable().focused(first).accessibilityIdentifier("first").onSubmit(
                [second] { second.set(true); }),
            ui::Text("second").frame(100, 20).focusable().focused(second).accessibilityIdentifier("second"),
            ui::Text(first.get() ? "first bound" : "first free").accessibilityIdentifier("first state"),
        });
    }
};

TEST(FocusTests, AStateSetForAnotherViewTakesFocusFromTheFocusedOne) {
    ui::TestHost host(TwoFields{}, {.size = {300, 200}});
    // Focusing the view turns its state true, which the third text shows.
    host.find(ui::byId("first")).focus();
    EXPECT_EQ(host.find(ui::byId("first state")).text(), "first bound");
    host.pressKey(ui::KeyEquivalent::return_);
    host.update();
    EXPECT_TRUE(host.find(ui::byId("second")).isFocused());
    // Only the second state was set by hand. The first has to fall back to false because its view
    // lost the focus, or two states would claim it at once.
    EXPECT_EQ(host.find(ui::byId("first state")).text(), "first free");
}

TEST(FocusTests, FocusedButtonsActivateWithSpace) {
    int runs = 0;
    ui::TestHost host(ui::Button("Go", [&] { ++runs; }));
    // The button is focused first, since Space carries no shortcut here and acts only on the view
    // that has focus.
    host.pressTab();
    host.pressKey(ui::KeyEquivalent::space);
    EXPECT_EQ(runs, 1);
}

TEST(KeyPressTests, HandledKeysStopAndIgnoredOnesBubble) {
    std::vector<std::string> log;
    // The inner handler listens for one key, the outer for all of them. Pressing a stops at the
    // inner one because it answers handled; b does not match there and goes on to the outer one.
    ui::TestHost host(ui::Text("x")
                          .focusable()
                          .onKeyPress(ui::KeyEquivalent{'a'},
                                      [&] {
                                          log.push_back("inner a");
                                          return ui::KeyPressResult::handled;
                                      })
                          .onKeyPress([&](const ui::KeyPress& press) {
                              log.push_back(std::string("outer ") + char(press.key.character));
                              return ui::KeyPressResult::ignored;
                          })
                          .accessibilityIdentifier("x"));
    host.find(ui::byId("x")).focus();
    host.pressKey(ui::KeyEquivalent{'a'});
    host.pressKey(ui::KeyEquivalent{'b'});
    EXPECT_EQ(log, (std::vector<std::string>{"inner a", "outer b"}));
}

TEST(FocusTests, ReturnRunsEverySubmitActionFromTheFocusedViewOutward) {
    std::vector<std::string> log;
    // Two submit actions are stacked on the field itself and a third on the stack around it.
    // Return runs them all from the inside out, without the first one ending the walk.
    ui::TestHost host(ui::VStack({ui::Text("field")
                                      .frame(100, 20)
                                      .focusable()
                                      .accessibilityIdentifier("field")
                                      .onSubmit([&] { log.push_back("field"); })
                                      .onSubmit([&] { log.push_back("row"); }),
                                  ui::Text("other").frame(100, 20).focusable().accessibilityIdentifier("other")})
                          .onSubmit([&] { log.push_back("screen"); }));
    host.find(ui::byId("field")).focus();
    host.pressKey(ui::KeyEquivalent::return_);
    EXPECT_EQ(log, (std::vector<std::string>{"field", "row", "screen"}));
    log.clear();
    host.find(ui::byId("other")).focus();
    host.pressKey(ui::KeyEquivalent::return_);
    // The second view has no action of its own, so Return reaches only the one they share.
    EXPECT_EQ(log, (std::vector<std::string>{"screen"}));
}

TEST(ShortcutTests, ButtonShortcutsWorkAnywhereInTheWindowButWherePictured) {
    int saves = 0, cancels = 0, pictured = 0;
    // Pictured stands ahead of Cancel with the same shortcut. If the environment value were
    // ignored, Escape would raise its count and leave the real button's at 0.
    ui::TestHost host(ui::HStack(
        {ui::Button("Pictured", [&] { ++pictured; })
             .keyboardShortcut(ui::KeyboardShortcut::cancelAction)
             .environment<ui::KeyboardShortcutsEnabledKey>(false),
         ui::Button("Save", [&] { ++saves; }).keyboardShortcut(ui::KeyEquivalent{'s'}, ui::EventModifiers::command),
         ui::Button("Cancel", [&] { ++cancels; }).keyboardShortcut(ui::KeyboardShortcut::cancelAction)}));
    host.pressKey(ui::KeyEquivalent{'s'}, ui::EventModifiers::command);
    // A match needs the modifiers as well as the key, so the count of saves stays at 1.
    host.pressKey(ui::KeyEquivalent{'s'});  // without the modifier: no match
    host.pressKey(ui::KeyEquivalent::escape);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(pictured, 0) << "a subtree without shortcuts lets the key pass to the next match";
}

TEST(ShortcutTests, AFocusedTextFieldKeepsTheKeysThatTypeText) {
    int plays = 0, saves = 0, cancels = 0;
    std::string text;
    // Reads and writes the local string by reference. The string is declared before the host, so
    // it outlives the field that uses it.
    ui::Binding<std::string> binding([&] { return text; }, [&](const std::string& value) { text = value; });
    ui::TestHost host(ui::VStack(
        {ui::TextField("Note", binding).accessibilityIdentifier("note"),
         ui::Button("Play", [&] { ++plays; }).keyboardShortcut(ui::KeyEquivalent::space, ui::EventModifiers::none),
         ui::Button("Save", [&] { ++saves; }).keyboardShortcut(ui::KeyEquivalent{'s'}, ui::EventModifiers::none),
         ui::Button("Cancel", [&] { ++cancels; }).keyboardShortcut(ui::KeyboardShortcut::cancelAction)}));
    host.pressKey(ui::KeyEquivalent::space);
    EXPECT_EQ(plays, 1) << "with nothing focused, Space is the button's";

    host.find(ui::byId("note")).focus();
    host.pressKey(ui::KeyEquivalent::space);
    // A bare s is the Save button's shortcut, but the focused field takes it as typing. The same
    // goes for the shifted letter with caps lock on, since shift and caps lock still produce text.
    host.pressKey(ui::KeyEquivalent{'s'});
    host.pressKey(ui::KeyEquivalent{'s'}, ui::EventModifiers::shift | ui::EventModifiers::capsLock);
    EXPECT_EQ(plays, 1) << "the field types the space";
    EXPECT_EQ(saves, 0);
    // Escape types nothing, so the focused field does not hold it back from the Cancel button.
    host.pressKey(ui::KeyEquivalent::escape);
    EXPECT_EQ(cancels, 1) << "keys that type nothing still reach the shortcuts";
}

TEST(ShortcutTests, AHeldKeyPressesAButtonOnceButRepeatsMovesAndCommands) {
    using M = ui::EventModifiers;
    struct Case {
        const char* what;
        ui::KeyboardShortcut shortcut;
        int runs;  // for a press and three repeats
    };
    // The rows split by what a repeat would mean. Space, Return, Escape and letters without
    // Command or Control act like a press of the button and run once. Arrows, Page Down and
    // combinations with Command or Control move or step, and run for each event: 1 press + 3
    // repeats = 4.
    const Case cases[] = {
        {"Space on a play button", {ui::KeyEquivalent::space, M::none}, 1},
        {"Return on a default button", ui::KeyboardShortcut::defaultAction, 1},
        {"Escape on a cancel button", ui::KeyboardShortcut::cancelAction, 1},
        {"a letter alone", {{'k'}, M::none}, 1},
        {"a shifted letter", {{'k'}, M::shift}, 1},
        {"an arrow paging a viewer", {ui::KeyEquivalent::rightArrow, M::none}, 4},
        {"Page Down", {ui::KeyEquivalent::pageDown, M::none}, 4},
        {"Command-Z undoing step by step", {{'z'}, M::command}, 4},
        {"Control-Shift-Z", {{'z'}, M::control | M::shift}, 4},
    };
    for (const Case& c : cases) {
        int runs = 0;
        ui::TestHost host(ui::Button("Act", [&] { ++runs; }).keyboardShortcut(c.shortcut));
        host.holdKey(c.shortcut.key, c.shortcut.modifiers, 3);
        EXPECT_EQ(runs, c.runs) << c.what;
        // Shows that the repeats are ignored only while the key is held: a new press adds exactly
        // one run to either kind.
        host.pressShortcut(c.shortcut);
        EXPECT_EQ(runs, c.runs + 1) << c.what << ": the next press acts again";
    }

    int runs = 0;
    // Here the keys reach the button through focus and not through a shortcut. Each hold sends
    // four events but counts once, so Space and Return together give 2.
    ui::TestHost focused(ui::Button("Go", [&] { ++runs; }));
    focused.pressTab();
    focused.holdKey(ui::KeyEquivalent::space, M::none, 3);
    focused.holdKey(ui::KeyEquivalent::return_, M::none, 3);
    EXPECT_EQ(runs, 2) << "a focused button is pressed once per press of Space or Return";
}

TEST(FocusTests, AHeldReturnSubmitsOncePerPressInEveryKindOfField) {
    struct Case {
        const char* what;
        // Builds the field around the binding of the current case, so that one loop can test
        // different view types.
        std::function<ui::View(ui::Binding<std::string>)> field;
    };
    const Case cases[] = {
        {"a text field", [](auto text) { return ui::View(ui::TextField("Field", text)); }},
        {"a secure field", [](auto text) { return ui::View(ui::SecureField("Field", text)); }},
        {"a vertical field",
         [](auto text) { return ui::View(ui::TextField("Field", text, {.axis = ui::Axis::vertical})); }},
    };
    for (const Case& c : cases) {
        // The log, the text and the host are new for each case, so no submit or edit carries over.
        std::vector<std::string> log;
        uitest::BoundValue<std::string> text{"draft"};
        ui::TestHost host(ui::VStack({c.field(text.binding()).accessibilityIdentifier("field").onSubmit([&] {
                              log.push_back("field");
                          })}).onSubmit([&] { log.push_back("screen"); }),
                          {.size = {300, 120}});
        host.find(ui::byId("field")).focus();
        // One press and four repeats. The press runs the field's action and then the stack's; the
        // repeats add nothing.
        host.holdKey(ui::KeyEquivalent::return_, ui::EventModifiers::none, 4);
        EXPECT_EQ(log, (std::vector<std::string>{"field", "screen"})) << c.what;
        // A repeat that no longer submits must not fall through to text input either. This matters
        // most for the vertical field, where a line break could be typed.
        EXPECT_EQ(text.get(), "draft") << c.what << ": the repeats type nothing either";
        host.pressKey(ui::KeyEquivalent::return_);
        // The first press left 2 entries and the new one adds 2 more.
        EXPECT_EQ(log.size(), 4u) << c.what << ": the next press submits again";
    }
}

TEST(FocusTests, AHeldDeleteRemovesOnceWhileAFieldStillErasesOnEveryRepeat) {
    int removals = 0;
    uitest::BoundValue<std::string> text{"abcdef"};
    // Both views have the same delete command, but only the text row uses it. The field needs the
    // key for editing and keeps it, so its command must not run.
    ui::TestHost host(
        ui::VStack({ui::Text("row").frame(100, 20).focusable().accessibilityIdentifier("row").onDeleteCommand(
                        [&] { ++removals; }),
                    ui::TextField("Field", text.binding()).accessibilityIdentifier("field").onDeleteCommand([&] {
                        ++removals;
                    })}),
        {.size = {300, 120}});
    host.find(ui::byId("row")).focus();
    host.holdKey(ui::KeyEquivalent::delete_, ui::EventModifiers::none, 4);
    EXPECT_EQ(removals, 1);
    // Forward delete triggers the same command as Backspace does.
    host.pressKey(ui::KeyEquivalent::deleteForward);
    EXPECT_EQ(removals, 2) << "the next press removes again";

    host.find(ui::byId("field")).focus();
    // Puts the caret behind the last character, so that Backspace has all six in front of it.
    host.pressKey(ui::KeyEquivalent::end);
    // One press and two repeats erase three characters: abcdef becomes abc.
    host.holdKey(ui::KeyEquivalent::delete_, ui::EventModifiers::none, 2);
    EXPECT_EQ(text.get(), "abc") << "a held Backspace erases a character per repeat, as typing does";
    EXPECT_EQ(removals, 2);
}

TEST(ShortcutTests, AHeldEscapeClosesTheSheetAndNotWhatIsBeneathIt) {
    uitest::BoundValue<bool> isPresented{true};
    int leaves = 0;
    // The sheet and the button beneath it both answer to Escape. The first event of the hold
    // closes the sheet, and the three repeats arrive when it is already dismissed; they must be
    // swallowed, or Leave would run without a press of its own.
    ui::TestHost host(
        ui::VStack({ui::Button("Leave", [&] { ++leaves; }).keyboardShortcut(ui::KeyboardShortcut::cancelAction)})
            .sheet(isPresented.binding(), [] { return ui::View(ui::Text("Editor").frame(200, 100)); }),
        {.size = {600, 400}});
    ASSERT_TRUE(host.find(ui::byText("Editor")).exists());
    host.holdKey(ui::KeyEquivalent::escape, ui::EventModifiers::none, 3);
    // The sheet reports its dismissal through the binding, so the test reads the result from the
    // bound value.
    EXPECT_FALSE(isPresented.get());
    EXPECT_EQ(leaves, 0);
    host.pressKey(ui::KeyEquivalent::escape);
    EXPECT_EQ(leaves, 1) << "a new press reaches the window's cancel button";
}

// A model with a section, published by the window for the commands.
class CommandModel : public fnd::Observable {
public:
    int section() const { return section_; }
    // Writes go through setProperty and not straight to the field. The generation test below
    // relies on such a write being noticed as a change of the model.
    void setSection(int value) { setProperty(section_, value); }

private:
    int section_ = 0;
};

// A key is an empty type that names the value's type. Views publish under it and commands look it
// up by it.
struct ModelKey {
    using Value = std::shared_ptr<CommandModel>;
};

// Builds the Go menu from whatever the focused window publishes. It keeps no state: the check
// marks and the enabled flag are worked out from the model each time the body runs.
struct GoCommands {
    std::vector<ui::CommandMenu> body(const ui::FocusedValues& focused) const {
        // The lookup gives a null pointer when nothing is published under the key. That case and a
        // published but empty pointer both end up as a null model.
        const auto* found = focused.get<ModelKey>();
        std::shared_ptr<CommandModel> model = found ? *found : nullptr;
        std::vector<ui::CommandItem> items;
        // One item per section, each with its digit as the Command shortcut: '0' + 1 is '1'. This
        // arithmetic holds for sections up to 9 only.
        for (int section = 1; section <= 2; ++section)
            items.push_back(ui::CommandItem::toggle(
                                "Section " + std::to_string(section), model && model->section() == section,
                                [model, section] {
                                    // The closure shares ownership of the model, so the item can
                                    // act even if the window lets go of it. Without a model it
                                    // does nothing.
                                    if (model) model->setSection(section);
                                },
                                ui::KeyboardShortcut{{char32_t('0' + section)}, ui::EventModifiers::command})
                                .enabled(model != nullptr));
        return {ui::CommandMenu{"Go", items}};
    }
};

TEST(ShortcutTests, ShortcutsMatchTheKeyPressedWithItsModifiersOnAnyLayout) {
    using M = ui::EventModifiers;
    const M commandShift = M::command | M::shift;
    struct Case {
        const char* what;
        ui::KeyboardShortcut shortcut;
        ui::KeyEvent event;
        bool matches;
    };
    // Builds the event as a desktop reports it: the character produced, the modifiers held and, if
    // known, the character the same key gives without shift. With no value passed, the last one
    // stays unset.
    const auto press = [](char32_t key, M modifiers, std::optional<char32_t> unshifted) {
        ui::KeyEvent event{.key = {key}, .modifiers = modifiers};
        if (unshifted) event.unshiftedKey = ui::KeyEquivalent{*unshifted};
        return event;
    };
    // A shortcut can match in two ways. By the unshifted key, where shift must agree: ] with shift
    // matches an event of } whose key is ]. Or by the character produced, where shift is already
    // part of it: ? with Command matches although shift is held. Letters get no such allowance, so
    // k with Command does not match when shift is held too.
    const Case cases[] = {
        {"US layout: Ctrl+Shift+] arrives as }", {{']'}, commandShift}, press('}', commandShift, U']'), true},
        {"US layout: Ctrl+Shift+0 arrives as )", {{'0'}, commandShift}, press(')', commandShift, U'0'), true},
        {"without shift the key is itself", {{']'}, M::command}, press(']', M::command, U']'), true},
        {"the shifted key needs shift", {{']'}, commandShift}, press(']', M::command, U']'), false},
        {"another key with the same modifiers", {{']'}, commandShift}, press('{', commandShift, U'['), false},
        {"a shortcut named by its shifted character", {{'?'}, M::command}, press('?', commandShift, U'/'), true},
        {"letters ignore case and caps lock",
         {{'k'}, commandShift},
         press('K', commandShift | M::capsLock, U'k'),
         true},
        {"shift is not dropped from letters", {{'k'}, M::command}, press('K', commandShift, U'k'), false},
        {"a desktop that does not report the key",
         {{']'}, commandShift},
         press('}', commandShift, std::nullopt),
         false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.shortcut.matches(c.event), c.matches) << c.what;
}

TEST(CommandsTests, MenusActOnTheFocusedWindowsModel) {
    auto model = std::make_shared<CommandModel>();
    ui::TestHost host(ui::Text("window").focusedSceneValue<ModelKey>(model));
    host.setCommands(GoCommands{});
    // Ends the test here if the item is missing, because the lines below dereference the result.
    ASSERT_TRUE(host.menuItem({"Go", "Section 2"}));
    EXPECT_TRUE(host.menuItem({"Go", "Section 2"})->isEnabled);
    // Choosing the item runs its closure on the published model. The check mark two lines below
    // comes from a new evaluation of the menu, not from the item that was chosen.
    EXPECT_TRUE(host.chooseMenuItem({"Go", "Section 2"}));
    EXPECT_EQ(model->section(), 2);
    EXPECT_TRUE(host.menuItem({"Go", "Section 2"})->isChecked);
    // The shortcut runs the same action as the menu item, here that of section 1.
    host.pressShortcut({{'1'}, ui::EventModifiers::command});
    EXPECT_EQ(model->section(), 1);

    // A window without focus publishes nothing: every item is disabled.
    ui::TestHost background(ui::Text("other").focusedSceneValue<ModelKey>(model), {.isKeyWindow = false});
    background.setCommands(GoCommands{});
    EXPECT_FALSE(background.menuItem({"Go", "Section 1"})->isEnabled);
    // The model exists and is the same one, yet the lookup finds nothing, so the item is disabled
    // and choosing it is refused.
    EXPECT_FALSE(background.chooseMenuItem({"Go", "Section 1"}));
}

struct CountKey {
    using Value = int;
};

// A window whose commands read a model, a counter it publishes and what is focused, beside a
// timeline and a spinner that draw frames of their own.
struct BusyWindow : ui::Component<BusyWindow> {
    std::shared_ptr<CommandModel> model;
    // Publishes the model without reading its section, so a change of the section does not come in
    // through this body. The count is published by value and reaches the commands through a new
    // evaluation.
    ui::View body(ui::Context& cx) const {
        auto count = cx.state<int>("count", 0);
        return ui::VStack({
                              ui::Button("More", [count] { count.set(count.get() + 1); }),
                              ui::Text("field").frame(100, 20).focusable().accessibilityIdentifier("field"),
                              ui::TimelineView(ui::TimelineSchedule::animation(),
                                               [](const ui::TimelineContext& context) {
                                                   // The number changes with every frame of the test:
                                                   // 17 ms adds 0.017 × 60 = 1.02, so the text has to
                                                   // be drawn anew each time.
                                                   return ui::Text(std::to_string(int(context.seconds * 60)));
                                               }),
                              ui::ProgressView(),
                          })
            .focusedSceneValue<ModelKey>(model)
            .focusedSceneValue<CountKey>(count.get());
    }
};

// Hosts rebuild their menus only when the generation of the command inputs moved: it must
// move with everything commands read, and stay still while frames only animate.
TEST(CommandsTests, CommandInputsMoveWithWhatCommandsReadButNotWithAnimationFrames) {
    auto model = std::make_shared<CommandModel>();
    ui::TestHost host(BusyWindow{.model = model});
    // Asks the window anew on each call, so it can be compared before and after a change.
    const auto generation = [&] { return host.window().commandInputsGeneration(); };

    const auto still = generation();
    const auto drawn = host.window().displayListGeneration();
    // Thirty steps of 17 ms let 510 ms pass on the host's clock.
    for (int frame = 0; frame < 30; ++frame) host.advance(std::chrono::milliseconds(17));
    // Makes sure that frames were really drawn; without it, a window standing still would pass the
    // next check too. The margin of 10 is a lower bound, not the number of frames.
    EXPECT_GT(host.window().displayListGeneration(), drawn + 10) << "the timeline and the spinner drew frames";
    EXPECT_EQ(generation(), still) << "frames of a timeline and a spinner";

    struct Change {
        const char* what;
        std::function<void()> make;
    };
    // One entry for each kind of input that commands can depend on. They run in this order on the
    // same host, so their effects add up.
    const Change changes[] = {
        {"a state the window publishes", [&] { host.find(ui::byLabel("More")).tap(); }},
        {"the observed model", [&] { model->setSection(2); }},
        {"the focus", [&] { host.find(ui::byId("field")).focus(); }},
        {"the root's environment",
         [&] { host.updateEnvironment([](ui::EnvironmentValues& e) { e.set<ui::LocaleKey>(fnd::Locale("fr_FR")); }); }},
    };
    for (const Change& change : changes) {
        // Taken again for each change, because the ones before have moved the generation already.
        const auto before = generation();
        change.make();
        // The generation is compared only after an update, so that the change has been worked
        // through the tree.
        host.update();
        EXPECT_GT(generation(), before) << change.what;
    }
    // The More button was tapped once in the loop, so the published count has gone from 0 to 1.
    EXPECT_EQ(*host.focusedValues().get<CountKey>(), 1);
}

}  // namespace

namespace {

TEST(FocusTests, TheFocusedViewsSubtreeSeesIsFocused) {
    // Reads the focus flag from its environment and not from a focus state. The focusable modifier
    // is applied around the component, so the component lies in the subtree that the flag
    // describes.
    struct Field : ui::Component<Field> {
        std::string id;
        ui::View body(ui::Context& cx) const {
            return ui::Text(cx.environment().get<ui::IsFocusedKey>() ? "focused" : "idle").accessibilityIdentifier(id);
        }
    };
    ui::TestHost host(ui::VStack({Field{.id = "a"}.focusable(), Field{.id = "b"}.focusable()}));
    // Each Tab is checked on both views: the flag has to turn on for the newly focused one and off
    // for the other, which shows that it belongs to one subtree and not to the whole window.
    host.pressTab();
    EXPECT_EQ(host.find(ui::byId("a")).text(), "focused");
    EXPECT_EQ(host.find(ui::byId("b")).text(), "idle");
    host.pressTab();
    EXPECT_EQ(host.find(ui::byId("a")).text(), "idle");
    EXPECT_EQ(host.find(ui::byId("b")).text(), "focused");
}

}  // namespace
