// Alerts and confirmation dialogs: buttons run and close, Escape and Return, cancel buttons
// last, the buttons a dialog must have, and presented values.

#include "Platform/UI/Presentations/Alert.h"

#include <gtest/gtest.h>

#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"
#include "Platform/UI/tests/BoundValue.h"

namespace {

// Each button writes its own word to the log, so a test can tell which one ran and that no other
// did. The flag starts true, so the dialog is up from the host's first frame.
struct AlertFixture : ::testing::Test {
    uitest::BoundValue<bool> isPresented{true};
    std::vector<std::string> log;

    // The cancel button is declared first, so finding it last on screen shows that the alert moved
    // it and did not just keep the order given.
    ui::View buttons() {
        return ui::Group({
            ui::Button(
                "Keep", [this] { log.push_back("keep"); }, ui::ButtonRole::cancel),
            ui::Button("Save", [this] { log.push_back("save"); }).keyboardShortcut(ui::KeyboardShortcut::defaultAction),
            ui::Button(
                "Discard", [this] { log.push_back("discard"); }, ui::ButtonRole::destructive),
        });
    }
    // The button closure captures the fixture, which outlives the hosts because they are local to
    // each test body.
    ui::View alert() {
        return ui::Text("Window").alert(
            ui::Text("Unsaved changes"), isPresented.binding(), [this] { return buttons(); },
            [] { return ui::Text("Save before closing?"); });
    }
};

TEST_F(AlertFixture, ShowsItsTextsAndAButtonRunsAndCloses) {
    ui::TestHost host(alert(), {.size = {600, 400}});
    EXPECT_TRUE(host.find(ui::byText("Unsaved changes")).exists());
    EXPECT_TRUE(host.find(ui::byText("Save before closing?")).exists());
    host.find(ui::byLabel("Discard")).tap();
    // The actions only write to the log. The flag turning false below is therefore the alert's own
    // doing, after a button has run.
    EXPECT_EQ(log, std::vector<std::string>{"discard"});
    EXPECT_FALSE(isPresented.get());
    EXPECT_FALSE(host.find(ui::byText("Unsaved changes")).exists());
}

TEST_F(AlertFixture, CancelButtonsComeLastAndAnswerEscape) {
    ui::TestHost host(alert(), {.size = {600, 400}});
    // The frame is read while the alert is still up, as the dismissal further down removes the
    // button. A greater minY is lower on screen: declared as Keep, Save, Discard, the buttons must
    // stand as Save, Discard, Keep.
    const double keep = host.find(ui::byLabel("Keep")).frame().minY();
    EXPECT_LT(host.find(ui::byLabel("Save")).frame().minY(), host.find(ui::byLabel("Discard")).frame().minY());
    EXPECT_GT(keep, host.find(ui::byLabel("Discard")).frame().minY());
    // Dismissing does more than clear the flag: it runs the cancel button's action, which is why
    // the log holds "keep".
    host.dismissPresentation();
    EXPECT_EQ(log, std::vector<std::string>{"keep"});
    EXPECT_FALSE(isPresented.get());
}

TEST_F(AlertFixture, TheKeyboardStartsOnTheCancelButtonNotADestructiveOne) {
    // Delete is declared first here, so the focus found on Keep cannot come from taking the first
    // button in order.
    ui::TestHost host(ui::Text("Window").confirmationDialog(
                          "Delete the theme?", isPresented.binding(), ui::Visibility::visible,
                          [this] {
                              return ui::Group({
                                  ui::Button(
                                      "Delete", [this] { log.push_back("delete"); }, ui::ButtonRole::destructive),
                                  ui::Button(
                                      "Keep", [this] { log.push_back("keep"); }, ui::ButtonRole::cancel),
                              });
                          }),
                      {.size = {600, 400}});
    EXPECT_TRUE(host.find(ui::byLabel("Keep")).isFocused());
    // Space presses whichever button has the focus, so the log confirms by effect what isFocused
    // reported.
    host.pressKey(ui::KeyEquivalent::space);
    EXPECT_EQ(log, std::vector<std::string>{"keep"});
}

TEST_F(AlertFixture, ReturnRunsTheDefaultButton) {
    ui::TestHost host(alert(), {.size = {600, 400}});
    // Save is neither first in the declaration nor the cancel button: it is the default action
    // shortcut that makes Return choose it.
    host.pressKey(ui::KeyEquivalent::return_);
    EXPECT_EQ(log, std::vector<std::string>{"save"});
    EXPECT_FALSE(isPresented.get());
}

TEST_F(AlertFixture, DialogsGetTheButtonsTheyMustHave) {
    // The closure gives an empty view, so the OK button tapped below can only have been added by
    // the alert.
    ui::TestHost alert(ui::Text("Window").alert(ui::Text("Done"), isPresented.binding(), [] { return ui::View(); }),
                       {.size = {600, 400}});
    alert.find(ui::byLabel("OK")).tap();
    EXPECT_FALSE(isPresented.get());

    // The tap on OK wrote false through the shared binding, so the flag is raised again before the
    // second dialog is built.
    isPresented.set(true);
    ui::TestHost confirmation(ui::Text("Window").confirmationDialog(
                                  ui::Text("Reset the playground?"), isPresented.binding(), ui::Visibility::hidden,
                                  [this] {
                                      return ui::View(ui::Button(
                                          "Reset", [this] { log.push_back("reset"); }, ui::ButtonRole::destructive));
                                  }),
                              {.size = {600, 400}});
    EXPECT_FALSE(confirmation.find(ui::byText("Reset the playground?")).exists());  // title hidden
    confirmation.dismissPresentation();                                             // the added Cancel
    EXPECT_FALSE(isPresented.get());
    // The added button closes the dialog without running Reset, the only action here that writes
    // to the log.
    EXPECT_TRUE(log.empty());
}

TEST(AlertPresentingTests, ThePresentedValueReachesTheClosuresAndNoValueShowsNothing) {
    uitest::BoundValue<bool> isPresented{true};
    std::optional<std::string> pending = "Ocean";
    std::string deleted;
    // Captures by reference, so each call passes the pending value as it stands at that moment. A
    // changed value reaches the host only when make() is called again and its view set as the
    // root.
    auto make = [&] {
        return ui::Text("Window").alert(
            ui::Text("Delete theme?"), isPresented.binding(), pending,
            [&](const std::string& name) {
                // The name is copied into the action, which runs at the tap, long after this
                // closure and its reference parameter have ended.
                return ui::View(ui::Button(
                    "Delete " + name, [&, name] { deleted = name; }, ui::ButtonRole::destructive));
            },
            [](const std::string& name) { return ui::View(ui::Text(name + " will be removed.")); });
    };
    ui::TestHost host(make(), {.size = {600, 400}});
    EXPECT_TRUE(host.find(ui::byText("Ocean will be removed.")).exists());
    host.find(ui::byLabel("Delete Ocean")).tap();
    EXPECT_EQ(deleted, "Ocean");
    // The flag is true again but the optional is empty. Both are needed for the alert to show, so
    // even its title must be missing.
    isPresented.set(true);
    pending.reset();
    host.setRootView(make());
    EXPECT_FALSE(host.find(ui::byText("Delete theme?")).exists());
}

}  // namespace
