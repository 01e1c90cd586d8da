/*
 * Hosts toasts in a test window and measures what is drawn. Some tests build a lone toast view to
 * check its padding, fonts and width; others attach the host to a plain screen with a shared
 * centre, show toasts through it and follow them through layout, taps and transitions. Time must
 * be advanced after showing a toast, so that frames are read at rest and not halfway through the
 * arrival. The last test checks that the content can reach the same centre through the
 * environment.
 */
#include "DODivadComponents/PelyxToastHost.h"

#include <gtest/gtest.h>

#include "DODivadComponents/PelyxToastView.h"
#include "DODivadCore/PelyxL10n.h"
#include "DODivadTesting/DrawnText.h"
#include "DODivadTesting/KitTestHost.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Text.h"

using kit_test::Conditions;
using namespace std::chrono_literals;

namespace {

std::string dismissLabel() { return PelyxL10n::string(PelyxL10n::Key::dismiss); }

// Holds three toasts and throws announcements away, since these tests look at layout and taps.
std::shared_ptr<PelyxToastCenter> quietCenter() {
    return std::make_shared<PelyxToastCenter>(3, PelyxToastCenter::defaultSleep(), [](const std::string&) {});
}

// A plain white fill stands in for the app's content, so what lies over it comes from the toast
// host.
ui::View screen(const std::shared_ptr<PelyxToastCenter>& center,
                PelyxToastPlacement placement = PelyxToastPlacement::bottom) {
    return ui::Color::white.modifier(pelyxToastHost(center, placement));
}

// Gives a toast view hosted without a centre an identifier, so that its outer frame can be found
// and measured.
ui::View identified(PelyxToastView view) { return ui::View(std::move(view)).accessibilityIdentifier("toast"); }

}  // namespace

TEST(PelyxToastHostTests, AFullToastShowsSymbolTextActionAndCloseButtonInOrder) {
    auto center = quietCenter();
    center->show(PelyxToast(
        "3 files",
        {.title = "Uploaded", .systemImage = "checkmark.circle", .action = PelyxToastAction("Undo", [] {})}));
    auto shown = kit_test::host(screen(center));
    // One second lets the arrival transition finish and is shorter than the 6-second life of a
    // toast with an action.
    shown->advance(1s);

    auto toast = shown->find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::notification)));
    const ui::Rect symbol = shown->find(ui::bySymbol("checkmark.circle")).frame();
    const ui::Rect title = shown->find(ui::byText("Uploaded")).frame();
    const ui::Rect message = shown->find(ui::byText("3 files")).frame();
    const ui::Rect action = shown->find(ui::byText("Undo")).frame();
    const ui::Rect close = shown->find(ui::byLabel(dismissLabel())).frame();
    // These four checks fix the reading order from left to right: symbol, text, action, close
    // button, with the title above the message.
    EXPECT_LT(symbol.maxX(), title.minX());
    EXPECT_LT(title.maxY(), message.minY());
    EXPECT_LT(title.maxX(), action.minX());
    EXPECT_LT(action.maxX(), close.minX());
    // The close button's 24-point hit target ends 4 points (xxs) before the trailing edge; the
    // symbol's 30-point circle starts 12 points (sm) after the leading edge.
    EXPECT_DOUBLE_EQ(toast.frame().maxX() - close.midX(), 4 + 12);
    EXPECT_DOUBLE_EQ(symbol.midX() - toast.frame().minX(), 12 + 15);
    EXPECT_EQ(shown->find(ui::byText("Uploaded")).font().weight, 600);
    EXPECT_EQ(shown->find(ui::byLabel("Undo")).traits().contains(ui::AccessibilityTraits::isButton), true);
}

// A toast that ends in text needs the full 16 points of padding. One that ends in a button gets 4,
// because the button's hit target already adds space around its label.
TEST(PelyxToastHostTests, TrailingPaddingDependsOnTheButtonsAToastHas) {
    struct Case {
        const char* name;
        bool hasAction;
        bool hasDismiss;
        double trailing;
    };
    for (const Case& c : {Case{"no buttons", false, false, 16}, Case{"action only", true, false, 4},
                          Case{"close only", false, true, 4}}) {
        PelyxToast toast("Saved",
                         {.action = c.hasAction ? std::optional(PelyxToastAction("Undo", [] {})) : std::nullopt});
        PelyxToastView view{.toast = toast, .onAction = [] {}};
        // The close button exists only when this callback is set; the case without it leaves the
        // callback empty.
        if (c.hasDismiss) view.onDismiss = [] {};
        auto shown = kit_test::host(identified(view));
        const ui::Rect frame = shown->find(ui::byId("toast")).frame();
        // Every button's hit target is at least 24 points wide around its centre.
        const double lastButtonEnd = c.hasDismiss ? shown->find(ui::byLabel(dismissLabel())).frame().midX() + 12
                                     : c.hasAction
                                         ? shown->find(ui::byLabel("Undo")).frame().maxX()
                                         : shown->find(ui::byLabel("Saved")).frame().maxX();  // the text block
        EXPECT_EQ(shown->find(ui::byLabel(dismissLabel())).exists(), c.hasDismiss) << c.name;
        EXPECT_DOUBLE_EQ(frame.maxX() - lastButtonEnd, c.trailing) << c.name;
        EXPECT_GE(frame.height(), 52) << c.name;
    }
}

// An empty title must behave like a missing one. The count of a single static text shows that no
// blank title line is left above the message, which is drawn at full opacity.
TEST(PelyxToastHostTests, AnEmptyTitleShowsTheMessageAloneAtMediumWeight) {
    for (std::optional<std::string> title : {std::optional<std::string>(""), std::optional<std::string>()}) {
        auto shown = kit_test::host(
            identified(PelyxToastView{.toast = PelyxToast("Saved", {.title = title}), .onAction = [] {}}));
        EXPECT_EQ(shown->find(ui::byText("Saved")).font().weight, 500);
        EXPECT_EQ(kit_test::drawnText(shown->displayList(), "Saved")->opacity, 1);
        EXPECT_EQ(shown->count(ui::byRole(ui::AccessibilityRole::staticText)), 1u);
    }
}

// With a title above it the message drops from weight 500 to 400 and is drawn at 80 percent
// opacity; the title stays fully opaque.
TEST(PelyxToastHostTests, UnderATitleTheMessageIsDimmed) {
    auto shown = kit_test::host(
        identified(PelyxToastView{.toast = PelyxToast("3 files", {.title = "Uploaded"}), .onAction = [] {}}));
    EXPECT_EQ(shown->find(ui::byText("3 files")).font().weight, 400);
    EXPECT_DOUBLE_EQ(kit_test::drawnText(shown->displayList(), "3 files")->opacity, 0.8);
    EXPECT_EQ(kit_test::drawnText(shown->displayList(), "Uploaded")->opacity, 1);
}

TEST(PelyxToastHostTests, NewestToastIsLowestForBothPlacements) {
    for (auto placement : {PelyxToastPlacement::bottom, PelyxToastPlacement::top}) {
        auto center = quietCenter();
        // Three toasts fill the centre exactly, so none is pushed out before the order is
        // measured.
        for (const char* message : {"first", "second", "third"}) center->show(PelyxToast(message));
        auto shown = kit_test::host(screen(center, placement));
        shown->advance(1s);
        const double first = shown->find(ui::byText("first")).frame().minY();
        const double second = shown->find(ui::byText("second")).frame().minY();
        const double third = shown->find(ui::byText("third")).frame().minY();
        EXPECT_LT(first, second);
        EXPECT_LT(second, third);
        // The toasts share one label, so the index picks among the matches: 2 is the newest and 0
        // the oldest. The placement decides which of them lies 16 points from the window's edge;
        // 400 is the bottom of the default test window.
        const ui::Rect lastToast = shown->find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::notification)), 2).frame();
        const ui::Rect firstToast =
            shown->find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::notification)), 0).frame();
        if (placement == PelyxToastPlacement::bottom)
            EXPECT_DOUBLE_EQ(400 - lastToast.maxY(), 16);
        else
            EXPECT_DOUBLE_EQ(firstToast.minY(), 16);
    }
}

TEST(PelyxToastHostTests, ButtonsReportBackToTheCentre) {
    auto center = quietCenter();
    std::vector<std::size_t> visibleWhenHandled;
    // The handler refers to the local pointer and does not copy it. A copy would be stored in a
    // toast that the centre itself holds, and the centre would then keep itself alive.
    center->show(PelyxToast("Deleted", {.id = "undo", .action = PelyxToastAction("Undo", [&] {
                                                          visibleWhenHandled.push_back(center->toasts().size());
                                                      })}));
    center->show(PelyxToast("Saved", {.id = "saved"}));
    auto shown = kit_test::host(screen(center));
    shown->advance(1s);

    shown->find(ui::byLabel("Undo")).tap();
    // One toast was left when the handler ran, so the tapped toast had been dismissed before its
    // action was called.
    EXPECT_EQ(visibleWhenHandled, std::vector<std::size_t>{1});
    ASSERT_EQ(center->toasts().size(), 1u);

    shown->find(ui::byLabel(dismissLabel())).tap();
    EXPECT_TRUE(center->toasts().empty());
    // The centre is empty at once, but the view needs time to finish its removal before it leaves
    // the tree.
    shown->advance(1s);
    EXPECT_FALSE(shown->find(ui::byText("Saved")).exists());
}

// A toast is sampled early in its arrival and again at rest, and the two positions are compared.
// It fades in either way, but the vertical shift must be zero when motion is reduced. The two
// reduced cases set different flags, so each is shown to be enough by itself.
TEST(PelyxToastHostTests, ToastsSlideFromTheirEdgeUnlessMotionIsReduced) {
    struct Case {
        PelyxToastPlacement placement;
        Conditions conditions;
        bool slides;
    };
    const Case cases[] = {
        {PelyxToastPlacement::bottom, {}, true},
        {PelyxToastPlacement::top, {}, true},
        {PelyxToastPlacement::bottom, {.reduceMotion = true}, false},
        {PelyxToastPlacement::top, {.systemReducesMotion = true}, false},
    };
    for (const Case& c : cases) {
        auto center = quietCenter();
        auto shown = kit_test::host(screen(center, c.placement), c.conditions);
        // Shown after hosting, so that the toast arrives in a live view and its transition can be
        // observed.
        center->show(PelyxToast("Arriving"));
        shown->advance(30ms);
        const auto arriving = kit_test::drawnText(shown->displayList(), "Arriving");
        // Long enough to come to rest, yet the total of 2.03 seconds stays under the default
        // 4-second life.
        shown->advance(2s);
        const auto resting = kit_test::drawnText(shown->displayList(), "Arriving");
        // Both lookups must have found drawn text before they are dereferenced below.
        ASSERT_TRUE(arriving && resting);
        EXPECT_LT(arriving->opacity, 1);
        EXPECT_EQ(resting->opacity, 1);
        // Vertical positions grow downwards, so a positive shift means that the toast started
        // below its resting place.
        const double shift = arriving->origin.y - resting->origin.y;
        if (!c.slides)
            EXPECT_EQ(shift, 0);
        else if (c.placement == PelyxToastPlacement::bottom)
            EXPECT_GT(shift, 0);  // still below its resting place
        else
            EXPECT_LT(shift, 0);  // still above it
        EXPECT_EQ(arriving->origin.x, resting->origin.x);
    }
}

TEST(PelyxToastHostTests, ToastsAreAtMost480PointsWideOrTheWidthLeftByThePadding) {
    // 200 letters without a break want more room than either window test allows, so the measured
    // width is the limit and not the text's natural width.
    const std::string longMessage(200, 'a');
    auto wide = kit_test::host(identified(PelyxToastView{.toast = PelyxToast(longMessage), .onAction = [] {}}),
                               {.windowSize = {900, 400}});
    EXPECT_EQ(wide->find(ui::byId("toast")).frame().width(), 480);

    auto center = quietCenter();
    center->show(PelyxToast(longMessage));
    auto narrow = kit_test::host(screen(center), {.windowSize = {300, 400}});
    narrow->advance(1s);
    // The 32 is 16 points of padding on each side, which leaves 268. That is under the 480-point
    // cap, so here the window sets the width.
    EXPECT_EQ(narrow->find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::notification))).frame().width(), 300 - 32);
}

TEST(PelyxToastHostTests, ContentReachesTheCentreThroughTheEnvironment) {
    auto center = quietCenter();
    std::shared_ptr<PelyxToastCenter> seen;
    struct Probe : ui::Component<Probe> {
        // Points to the test's own variable because body is const and cannot store its finding in
        // a member. The variable is declared before the hosted view and so outlives it.
        std::shared_ptr<PelyxToastCenter>* seen;
        ui::View body(ui::Context& cx) const {
            *seen = cx.environment().object<PelyxToastCenter>();
            return ui::Text("content");
        }
    };
    auto shown = kit_test::host(ui::View(Probe{.seen = &seen}).modifier(pelyxToastHost(center)));
    // Compares pointers: the content must get the very centre that was given to the host, not
    // another one.
    EXPECT_EQ(seen, center);
}
