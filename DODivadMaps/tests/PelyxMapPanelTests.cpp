// The map panel through the test host: its side and docked forms at each detent, the header's
// controls, the grabber's taps and drags, closing, and the sheet form bound to the detent
// over a map that stays usable up to half.

#include "DODivadMaps/PelyxMapPanel.h"

#include <chrono>
#include <memory>

#include <gtest/gtest.h>

#include "Platform/UI/Color.h"
#include "Platform/UI/State.h"
#include "Platform/UI/Testing/PresentationTesting.h"
#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/Text.h"

using namespace std::chrono_literals;

namespace {

// Every test keeps the bound values outside the view, in a shared record that the panel's
// bindings, the map's tap handler and the assertions use together. A gesture sent through the host
// runs the panel's handlers, which write into the record, and the test reads the result there. The
// root view was built from earlier values, so a test calls refresh() before it measures or touches
// the panel in its new state. Fields left out of an initializer keep the defaults given here.
struct PanelState {
    bool isPresented = true;
    PelyxMapPanelDetent detent = PelyxMapPanelDetent::half;
    bool isDismissable = true;
    PelyxMapPanelForm form = PelyxMapPanelForm::side;
    int mapClicks = 0;
};

// Presentation and detent go in as bindings, so the panel can write them; dismissability and form
// are plain values and change only when a new panel is built. The closures share ownership of the
// record.
ui::View panel(const std::shared_ptr<PanelState>& state) {
    return PelyxMapPanel(
        ui::Text("Nearby"),
        ui::Binding<bool>([state] { return state->isPresented; }, [state](const bool& v) { state->isPresented = v; }),
        ui::Binding<PelyxMapPanelDetent>([state] { return state->detent; },
                                         [state](const PelyxMapPanelDetent& v) { state->detent = v; }),
        state->isDismissable, state->form,
        ui::Color::teal.opacity(0.2).onTapGesture([state] { ++state->mapClicks; }).accessibilityIdentifier("map"),
        ui::Color::orange.accessibilityIdentifier("content"));
}

struct Shown {
    std::shared_ptr<PanelState> state = std::make_shared<PanelState>();
    std::unique_ptr<ui::TestHost> host;

    explicit Shown(PanelState initial, ui::Size size) {
        *state = initial;
        // The record must be filled first, because panel() reads the form and dismissability from
        // it while building the view.
        host = std::make_unique<ui::TestHost>(panel(state), ui::TestHost::Options{.size = size});
    }
    // Shows the state the panel wrote back, as the caller's own view would.
    void refresh() {
        host->setRootView(panel(state));
        host->advance(1s);
    }
};

TEST(PelyxMapPanel, SidePanelSizesByDetentAndWidth) {
    using enum PelyxMapPanelDetent;
    Shown shown({.detent = peek}, {700, 800});
    ui::TestHost& host = *shown.host;
    EXPECT_FALSE(host.find(ui::byId("content")).exists());
    EXPECT_TRUE(host.find(ui::byLabel("Expand")).exists());  // chevron down at peek
    EXPECT_TRUE(host.find(ui::byLabel("Close")).exists());
    EXPECT_EQ(host.find(ui::byText("Nearby")).frame().x(), 32);  // two margins of 16 in
    host.find(ui::byLabel("Expand")).tap();
    // A tap at peek opens to half, not straight to full, while the tap at full further down passes
    // over half on its way to peek.
    EXPECT_EQ(shown.state->detent, half);
    shown.refresh();
    EXPECT_NEAR(host.find(ui::byId("content")).frame().height(), 360, 1e-6);
    EXPECT_NEAR(host.find(ui::byId("content")).frame().width(), 280 - 32, 1e-6);  // 280 wide less its padding
    shown.state->detent = full;
    shown.refresh();
    EXPECT_GT(host.find(ui::byId("content")).frame().maxY(), 700);
    host.find(ui::byLabel("Collapse")).tap();  // at full goes to peek
    EXPECT_EQ(shown.state->detent, peek);
}

TEST(PelyxMapPanel, DockedPanelHeightsFollowTheDetent) {
    using enum PelyxMapPanelDetent;
    for (const auto& [detent, height] : {std::pair{peek, 96.0}, std::pair{half, 440.0}, std::pair{full, 760.0}}) {
        Shown shown({.detent = detent, .form = PelyxMapPanelForm::docked}, {600, 800});
        ui::TestHost& host = *shown.host;
        // The grabber is labelled with what a tap would do, so the lookup depends on the detent.
        // At half its top belongs at 352, since 800 - 8 - 352 = 440.
        const ui::Rect grabber = host.find(ui::byLabel(detent == peek ? "Expand" : "Collapse")).frame();
        // The panel's top is its grabber's; it stands 8 points above the bottom edge.
        EXPECT_NEAR(800 - 8 - grabber.y(), height, 1e-6) << rawValue(detent);
        EXPECT_EQ(host.find(ui::byId("content")).exists(), detent != peek);
    }
}

TEST(PelyxMapPanel, GrabberTogglesOnTapAndStepsOnLongDrags) {
    using enum PelyxMapPanelDetent;
    Shown shown({.detent = full, .form = PelyxMapPanelForm::docked}, {600, 800});
    shown.host->find(ui::byLabel("Collapse")).tap();
    EXPECT_EQ(shown.state->detent, peek);
    shown.refresh();
    // Negative is upwards. Twenty points are too few for a step, so the detent stays at peek and
    // no refresh is needed before the next drag; sixty are enough.
    shown.host->find(ui::byLabel("Expand")).drag({0, -20});
    EXPECT_EQ(shown.state->detent, peek);
    shown.host->find(ui::byLabel("Expand")).drag({0, -60});
    EXPECT_EQ(shown.state->detent, half);
    shown.refresh();
    shown.host->find(ui::byLabel("Collapse")).drag({0, -300});
    EXPECT_EQ(shown.state->detent, full);
    shown.refresh();
    // A drag down from full stops at half, where a tap would have gone to peek.
    shown.host->find(ui::byLabel("Collapse")).drag({0, 40});
    EXPECT_EQ(shown.state->detent, half);
}

TEST(PelyxMapPanel, ClosesWhenDismissableAndShowsNothingOnceClosed) {
    for (const PelyxMapPanelForm form : {PelyxMapPanelForm::side, PelyxMapPanelForm::docked}) {
        Shown pinned({.isDismissable = false, .form = form}, {600, 600});
        EXPECT_FALSE(pinned.host->find(ui::byLabel("Close")).exists());
        Shown shown({.form = form}, {600, 600});
        shown.host->find(ui::byLabel("Close")).tap();
        // Closing only clears the flag. The panel disappears with the refresh below, and the map
        // stays because it is the view the panel lies over.
        EXPECT_FALSE(shown.state->isPresented);
        EXPECT_EQ(shown.state->detent, PelyxMapPanelDetent::half);  // the detent stays
        shown.refresh();
        EXPECT_FALSE(shown.host->find(ui::byText("Nearby")).exists());
        EXPECT_TRUE(shown.host->find(ui::byId("map")).exists());
    }
}

// In a window 648 points high the sheet has 600 points: 96, 300 and 600 at peek, half and full.
TEST(PelyxMapPanel, TheSheetFormShowsTheBoundDetentAndWritesTheUsersMoves) {
    using enum PelyxMapPanelDetent;
    for (const auto& [detent, height] : {std::pair{peek, 96.0}, std::pair{half, 300.0}, std::pair{full, 600.0}}) {
        Shown shown({.detent = detent, .form = PelyxMapPanelForm::sheet}, {600, 648});
        EXPECT_EQ(ui::presentedSheets(*shown.host).at(0).frame.height(), height) << rawValue(detent);
    }
    Shown shown({.detent = peek, .form = PelyxMapPanelForm::sheet}, {600, 648});
    ui::TestHost& host = *shown.host;
    EXPECT_TRUE(host.find(ui::byText("Nearby")).exists());
    EXPECT_FALSE(host.find(ui::byLabel("Close")).exists());
    // Eighty points up from 96 is 176, still nearer to 96 than to 300, yet half is expected: the
    // drag counts as a step, not as a snap to the nearest height.
    host.find(ui::byLabel("Drag indicator")).drag({0, -80});
    EXPECT_EQ(shown.state->detent, half);
    shown.refresh();
    host.find(ui::byLabel("Drag indicator")).tap();
    EXPECT_EQ(shown.state->detent, full);
    shown.refresh();
    host.find(ui::byLabel("Drag indicator")).drag({0, 80});
    EXPECT_EQ(shown.state->detent, half);
    shown.refresh();
    host.dismissPresentation();
    EXPECT_FALSE(shown.state->isPresented);
    EXPECT_EQ(shown.state->detent, half);

    // The same dismissal request on a panel that is not dismissable must leave the flag set.
    Shown pinned({.isDismissable = false, .form = PelyxMapPanelForm::sheet}, {600, 648});
    pinned.host->dismissPresentation();
    EXPECT_TRUE(pinned.state->isPresented);
}

TEST(PelyxMapPanel, TheMapBehindTheSheetTakesClicksUpToHalf) {
    using enum PelyxMapPanelDetent;
    for (const auto& [detent, isMapUsable] : {std::pair{peek, true}, std::pair{half, true}, std::pair{full, false}}) {
        Shown shown({.detent = detent, .form = PelyxMapPanelForm::sheet}, {600, 648});
        // At full the sheet covers 600 of 648 points, so its top is at 48 and a click at y = 12
        // still lands above it. The zero expected there therefore comes from the map being
        // blocked, not from the sheet lying over the point.
        shown.host->click({300, 12});
        EXPECT_EQ(shown.state->mapClicks, isMapUsable ? 1 : 0) << rawValue(detent);
        EXPECT_TRUE(shown.state->isPresented);
    }
}

}  // namespace
