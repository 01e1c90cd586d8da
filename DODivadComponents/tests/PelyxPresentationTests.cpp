/*
 * Each presenting screen keeps its flag, item or alert as state and starts with it set, so the
 * presentation is up as soon as the host is. A recording binding sits between that state and the
 * modifier under test: a write is noted first and then stored, which ends the presentation. Tests
 * close it by button, key or dismissPresentation() and compare the record, the dismissal count and
 * what the host still shows. The shared records outlive the views, so they can be read after
 * closing.
 */
#include <memory>

#include <gtest/gtest.h>

#include "DODivadComponents/PelyxAlertModifier.h"
#include "DODivadComponents/PelyxPopover.h"
#include "DODivadComponents/PelyxSheet.h"
#include "DODivadCore/PelyxL10n.h"
#include "DODivadTesting/KitTestHost.h"
#include "Platform/UI/Testing/PresentationTesting.h"
#include "Platform/UI/Text.h"

// The kit's sheets, popovers and dialogs as a window presents them: what they show, how they
// close, and what they write back to their caller's binding.

namespace {

// What a presenting caller keeps: whether it presents, and what happened.
struct PresentationCaller {
    // Raised by the sheet's onDismiss. Popovers presented here pass no such callback, so it stays
    // 0 for them.
    int dismissals = 0;
    // One entry for each write, in order. Comparing the whole list with {false} proves that
    // closing wrote exactly once.
    std::vector<bool> writes;
};

// A screen that presents through `attach`, owning the presented flag as state.
struct Presenter : ui::Component<Presenter> {
    std::shared_ptr<PresentationCaller> caller;
    // Receives the screen and the recording binding and returns the screen with its presentation
    // attached, so one presenter serves sheets and popovers.
    std::function<ui::View(ui::View, ui::Binding<bool>)> attach;

    ui::View body(ui::Context& cx) const {
        // Starts as true, so no test has to open the presentation first.
        auto isPresented = cx.state<bool>("isPresented", true);
        ui::Binding<bool> recorded([isPresented] { return isPresented.get(); },
                                   [isPresented, caller = caller](const bool& value) {
                                       // Noted before the state changes, and noted even if the
                                       // value equals the current one, so repeated writes would
                                       // show up in the list.
                                       caller->writes.push_back(value);
                                       isPresented.set(value);
                                   });
        return attach(ui::Text("Screen").frame(200, 60), recorded);
    }
};

std::unique_ptr<ui::TestHost> present(const std::shared_ptr<PresentationCaller>& caller,
                                      std::function<ui::View(ui::View, ui::Binding<bool>)> attach) {
    return kit_test::host(Presenter{.caller = caller, .attach = std::move(attach)}, {.windowSize = {800, 600}});
}

std::function<ui::View(ui::View, ui::Binding<bool>)> sheetWith(PelyxSheetConfiguration configuration,
                                                               std::optional<std::string> title,
                                                               const std::shared_ptr<PresentationCaller>& caller) {
    // Captures by value because the function is kept in the Presenter and runs after sheetWith has
    // returned.
    return [configuration, title, caller](ui::View screen, ui::Binding<bool> isPresented) {
        return screen.modifier(pelyxSheet(
            isPresented,
            {.title = title, .configuration = configuration, .onDismiss = [caller] { ++caller->dismissals; }},
            [] { return ui::Text("Sheet content"); }));
    };
}

// A fixed English text, not a PelyxL10n lookup, so the tests that use it need the button to be
// labelled in English.
std::string closeLabel() { return "Close"; }

}  // namespace

TEST(PelyxSheetTests, PresentsItsDetentsAndDragIndicator) {
    auto caller = std::make_shared<PresentationCaller>();
    auto shown = present(caller, sheetWith(PelyxSheetConfiguration::halfAndFull(), "Filters", caller));
    auto sheets = ui::presentedSheets(*shown);
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0].detents, (std::vector{ui::PresentationDetent::medium(), ui::PresentationDetent::large()}));
    EXPECT_EQ(sheets[0].dragIndicator, ui::Visibility::visible);
    EXPECT_FALSE(sheets[0].isInteractiveDismissDisabled);
    EXPECT_TRUE(shown->find(ui::byText("Filters")).exists());
    EXPECT_TRUE(shown->find(ui::byText("Sheet content")).exists());

    PelyxSheetConfiguration hidden = PelyxSheetConfiguration::halfAndFull();
    hidden.showsDragIndicator = false;
    // With no detents given, the sheet is expected to fall back to the large one, so it still has
    // a height to rest at.
    hidden.detents = {};
    auto bare = present(caller, sheetWith(hidden, std::nullopt, caller));
    sheets = ui::presentedSheets(*bare);
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0].dragIndicator, ui::Visibility::hidden);
    EXPECT_EQ(sheets[0].detents, std::vector{ui::PresentationDetent::large()});
}

TEST(PelyxSheetTests, TheCloseButtonAndEscapeEndItAndRunOnDismissOnce) {
    auto caller = std::make_shared<PresentationCaller>();
    auto shown = present(caller, sheetWith(PelyxSheetConfiguration::standard(), std::nullopt, caller));
    shown->find(ui::byLabel(closeLabel())).tap();
    // Closing goes through the binding: one false is written, the state follows, and the sheet is
    // gone from the host.
    EXPECT_EQ(caller->writes, std::vector<bool>{false});
    // The button and the binding's change both belong to one closing, so onDismiss must run once
    // and not once for each.
    EXPECT_EQ(caller->dismissals, 1);
    EXPECT_TRUE(ui::presentedSheets(*shown).empty());

    auto other = std::make_shared<PresentationCaller>();
    auto escaped = present(other, sheetWith(PelyxSheetConfiguration::standard(), "Filters", other));
    // Stands for closing with Escape, the route that the configuration can disable. It has to
    // leave the same record as the button.
    escaped->dismissPresentation();
    EXPECT_EQ(other->writes, std::vector<bool>{false});
    EXPECT_EQ(other->dismissals, 1);
}

TEST(PelyxSheetTests, DisabledInteractiveDismissKeepsEscapeFromClosingButNotTheCloseButton) {
    PelyxSheetConfiguration configuration;
    configuration.isInteractiveDismissDisabled = true;
    auto caller = std::make_shared<PresentationCaller>();
    auto shown = present(caller, sheetWith(configuration, std::nullopt, caller));
    EXPECT_TRUE(ui::presentedSheets(*shown)[0].isInteractiveDismissDisabled);
    // The request is refused completely: no write reaches the binding and the sheet stays up. The
    // close button below is a separate route that the setting does not block.
    shown->dismissPresentation();
    EXPECT_TRUE(caller->writes.empty());
    EXPECT_EQ(ui::presentedSheets(*shown).size(), 1u);
    shown->find(ui::byLabel(closeLabel())).tap();
    EXPECT_EQ(caller->writes, std::vector<bool>{false});
    EXPECT_EQ(caller->dismissals, 1);
}

TEST(PelyxSheetTests, TheItemFormShowsTheItemAndClearsItWhenClosed) {
    struct Booking {
        std::string id;
    };
    struct BookingScreen : ui::Component<BookingScreen> {
        // Tells three outcomes apart: no value means the binding was never written, "none" that it
        // was cleared, and an id that an item was written.
        std::shared_ptr<std::optional<std::string>> closedWith;
        ui::View body(ui::Context& cx) const {
            // The optional itself is the presented state: a booking shows the sheet and nullopt
            // closes it, with no separate flag to keep in step.
            auto booking = cx.state<std::optional<Booking>>("booking", Booking{"b-12"});
            ui::Binding<std::optional<Booking>> item(
                [booking] { return booking.get(); },
                [booking, closedWith = closedWith](const std::optional<Booking>& value) {
                    *closedWith = value ? value->id : "none";
                    booking.set(value);
                });
            return ui::Text("Bookings")
                .modifier(pelyxSheet<Booking>(item, {.title = "Booking"},
                                              [](const Booking& shown) { return ui::Text("Editing " + shown.id); }));
        }
    };
    auto closedWith = std::make_shared<std::optional<std::string>>();
    ui::TestHost shown(BookingScreen{.closedWith = closedWith}, {.size = {800, 600}});
    // This host is created directly and not through kit_test::host, so the test brings it up to
    // date before looking for the sheet.
    shown.update();
    EXPECT_TRUE(shown.find(ui::byText("Editing b-12")).exists());
    shown.find(ui::byLabel(closeLabel())).tap();
    // The first dereference reaches the shared optional, which is then compared with the text. A
    // binding that was never written would fail here as well.
    EXPECT_EQ(*closedWith, "none");
    EXPECT_FALSE(shown.find(ui::byText("Editing b-12")).exists());
}

TEST(PelyxPopoverTests, ShowsItsTitledChromeAtTheArrowEdgeAndClosesOnEscape) {
    auto caller = std::make_shared<PresentationCaller>();
    auto shown = present(caller, [](ui::View screen, ui::Binding<bool> isPresented) {
        return screen.modifier(pelyxPopover(isPresented, {.title = "Price details", .arrowEdge = ui::Edge::top},
                                            [] { return ui::Text("€180 a night").padding(16); }));
    });
    // Read before closing, while the popover is still listed; the same query has to come back
    // empty after the dismissal.
    auto popovers = ui::presentedPopovers(*shown);
    ASSERT_EQ(popovers.size(), 1u);
    EXPECT_EQ(popovers[0].arrowEdge, ui::Edge::top);
    EXPECT_TRUE(shown->find(ui::byText("Price details")).traits().contains(ui::AccessibilityTraits::isHeader));
    EXPECT_TRUE(shown->find(ui::byText("€180 a night")).exists());
    shown->dismissPresentation();
    // Escape writes false once, just as it does for a sheet.
    EXPECT_EQ(caller->writes, std::vector<bool>{false});
    EXPECT_TRUE(ui::presentedPopovers(*shown).empty());
}

namespace {

// A screen whose caller holds an optional alert.
struct AlertScreen : ui::Component<AlertScreen> {
    // Holds the id of an alert that was written, or nullopt when the binding was cleared.
    std::shared_ptr<std::vector<std::optional<std::string>>> writes;
    PelyxAlert initial;

    ui::View body(ui::Context& cx) const {
        auto alert = cx.state<std::optional<PelyxAlert>>("alert", initial);
        ui::Binding<std::optional<PelyxAlert>> recorded(
            [alert] { return alert.get(); },
            [alert, writes = writes](const std::optional<PelyxAlert>& value) {
                // Wrapping the id in std::optional gives both arms of the conditional a common
                // type with std::nullopt.
                writes->push_back(value ? std::optional(value->id()) : std::nullopt);
                alert.set(value);
            });
        return ui::Text("Screen").frame(300, 100).modifier(pelyxAlert(recorded));
    }
};

}  // namespace

TEST(PelyxAlertModifierTests, ChoosingAButtonRunsItAndClearsTheBinding) {
    // Declared before the host because the button's action captures it by reference.
    int deletions = 0;
    auto writes = std::make_shared<std::vector<std::optional<std::string>>>();
    const PelyxAlert confirmation("Delete the draft?", "It cannot be restored.", PelyxAlertStyle::confirmation,
                                  {PelyxAlertButton::destructive("Delete", [&deletions] { ++deletions; })}, "confirm");
    ui::TestHost shown(AlertScreen{.writes = writes, .initial = confirmation}, {.size = {800, 600}});
    shown.update();
    EXPECT_TRUE(shown.find(ui::byText("Delete the draft?")).exists());
    EXPECT_TRUE(shown.find(ui::byText("It cannot be restored.")).exists());
    // Only Delete was supplied; the confirmation style is expected to add the cancel button
    // itself.
    EXPECT_TRUE(shown.find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::cancel))).exists());
    // Choosing a button does two things: it runs the action once and clears the binding, and the
    // clearing takes the alert down.
    shown.find(ui::byLabel("Delete")).tap();
    EXPECT_EQ(deletions, 1);
    // Guards the back() below, which must not be called on an empty vector.
    ASSERT_FALSE(writes->empty());
    EXPECT_EQ(writes->back(), std::nullopt);
    EXPECT_FALSE(shown.find(ui::byText("Delete the draft?")).exists());
}

TEST(PelyxAlertModifierTests, AnAlertWithoutButtonsClosesWithItsOkButtonOnReturn) {
    auto writes = std::make_shared<std::vector<std::optional<std::string>>>();
    // An empty button list would leave no way out, so the alert has to bring its own OK button,
    // and Return must activate it.
    ui::TestHost shown(AlertScreen{.writes = writes,
                                   .initial = PelyxAlert("Saved", std::nullopt, PelyxAlertStyle::alert, {}, "saved")},
                       {.size = {800, 600}});
    shown.update();
    EXPECT_TRUE(shown.find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::ok))).exists());
    shown.pressKey(ui::KeyEquivalent::return_);
    ASSERT_FALSE(writes->empty());
    EXPECT_EQ(writes->back(), std::nullopt);
}
