/*
 * Places a floating button over a small board and checks its position, form, colour, clicks and
 * entrance. `Board` keeps the presented flag in its own state; a tap on Toggle flips it, and the
 * modifier then shows or removes the button. The tests find the button by its label, because the
 * circular form draws no title. The entrance test advances the host's clock by hand and reads the
 * drawn effects through `appearance`.
 */
#include "DODivadComponents/PelyxFloatingButton.h"

#include <gtest/gtest.h>

#include "DODivadTesting/KitTestHost.h"
#include "DODivadTesting/ThemeSamples.h"
#include "Platform/UI/UI.h"

namespace {

using namespace std::chrono_literals;
using kit_test::Conditions;

// A 400 x 300 board (at 100, 50 in the 600 x 400 window) whose button toggles the floating button.
struct Board : ui::Component<Board> {
    PelyxFloatingPosition position = PelyxFloatingPosition::bottomTrailing;
    bool isExtended = false;
    // Gives the state its first value; from then on the Toggle button decides.
    bool startsPresented = true;
    // The counters are shared pointers, so a test that keeps its own `Board` sees the counts made
    // by the copy inside the host.
    std::shared_ptr<int> created = std::make_shared<int>(0);
    std::shared_ptr<int> toggles = std::make_shared<int>(0);

    ui::View body(ui::Context& cx) const {
        // The callbacks capture by value because they run after `body` has returned. Reading
        // `shown` for `isPresented` below is what ties the floating button to the state.
        auto shown = cx.state<bool>("shown", startsPresented);
        return ui::VStack({ui::Button("Toggle",
                                      [shown, toggles = toggles] {
                                          ++*toggles;
                                          shown.set(!shown.get());
                                      }),
                           ui::Spacer()})
            .frame(400, 300, ui::Alignment::topLeading)
            .modifier(
                pelyxFloatingButton(ui::Text("New note"), "plus", [created = created] { ++*created; },
                                    {.position = position, .isExtended = isExtended, .isPresented = shown.get()}));
    }
};

ui::Rect floatingFrame(ui::TestHost& host) { return host.find(ui::byLabel("New note")).frame(); }

TEST(PelyxFloatingButton, SitsMediumSpacingInsideTheContentAtItsPosition) {
    // The board is centred, so it starts at (600 - 400) / 2 = 100 and (400 - 300) / 2 = 50.
    const ui::Rect content(100, 50, 400, 300);
    // The right-to-left rows show that leading and trailing swap sides while top and bottom stay:
    // bottomTrailing goes to the left edge there.
    const struct {
        PelyxFloatingPosition position;
        ui::LayoutDirection direction;
        const char* horizontal;  // "left", "centre", "right"
        bool isBottom;
    } table[] = {
        {PelyxFloatingPosition::bottomTrailing, ui::LayoutDirection::leftToRight, "right", true},
        {PelyxFloatingPosition::bottomTrailing, ui::LayoutDirection::rightToLeft, "left", true},
        {PelyxFloatingPosition::bottomLeading, ui::LayoutDirection::leftToRight, "left", true},
        {PelyxFloatingPosition::bottomCenter, ui::LayoutDirection::leftToRight, "centre", true},
        {PelyxFloatingPosition::topTrailing, ui::LayoutDirection::leftToRight, "right", false},
        {PelyxFloatingPosition::topLeading, ui::LayoutDirection::rightToLeft, "right", false},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(std::string(rawValue(row.position)) + " " + row.horizontal);
        const auto shown = kit_test::host(Board{.position = row.position}, {.layoutDirection = row.direction});
        const ui::Rect button = floatingFrame(*shown);
        if (std::string_view(row.horizontal) == "left")
            EXPECT_EQ(button.minX(), content.minX() + 16);
        else if (std::string_view(row.horizontal) == "right")
            EXPECT_EQ(button.maxX(), content.maxX() - 16);
        else
            EXPECT_EQ(button.midX(), content.midX());
        // Measures from the edge named by the position. For bottomTrailing, left to right, the
        // button must end at x 500 - 16 = 484 and y 350 - 16 = 334.
        EXPECT_EQ(row.isBottom ? content.maxY() - button.maxY() : button.minY() - content.minY(), 16);
    }
}

TEST(PelyxFloatingButton, ComfortableDensityMovesItNineteenPointsIn) {
    const auto shown = kit_test::host(Board{}, {.theme = kit_test::themeWithDensity(PelyxDensity::comfortable)});
    // The right edge lies at 481 instead of the 484 of the default density.
    EXPECT_EQ(floatingFrame(*shown).maxX(), 500 - 19);
}

TEST(PelyxFloatingButton, ExtendedIsACapsuleWithTitleOtherwiseACircleThatOnlySpeaksIt) {
    const auto circle = kit_test::host(Board{});
    EXPECT_EQ(circle->count(ui::byText("New note")), 0u);
    EXPECT_EQ(circle->find(ui::byLabel("New note")).hint(), "New note");
    // Refers into the host's display list, so `circle` has to stay alive while the path is used.
    const ui::Path& round = circle->displayList().all<ui::display::GlassRegion>().front()->shape;
    EXPECT_EQ(round.primitive(), ui::Path::Primitive::ellipse);

    const auto capsule = kit_test::host(Board{.isExtended = true});
    EXPECT_TRUE(capsule->find(ui::byText("New note")).exists());
    EXPECT_TRUE(capsule->find(ui::bySymbol("plus")).exists());
    const ui::Rect bezel = floatingFrame(*capsule);
    EXPECT_GT(bezel.width(), bezel.height());
}

TEST(PelyxFloatingButton, IsProminentGlassTintedWithThePrimaryColour) {
    const auto shown = kit_test::host(Board{}, {.theme = kit_test::paletteTheme()});
    const auto glass = shown->displayList().all<ui::display::GlassRegion>();
    // One region is expected: the board itself draws no glass, so the tint read below belongs to
    // the floating button.
    ASSERT_EQ(glass.size(), 1u);
    EXPECT_EQ(glass.front()->tint, kit_test::roleColor(kit_test::paletteTheme(), PelyxColorToken::primary));
}

TEST(PelyxFloatingButton, RunsItsActionAndLeavesTheContentInteractive) {
    const Board board;
    const auto shown = kit_test::host(board);
    shown->find(ui::byLabel("New note")).tap();
    EXPECT_EQ(*board.created, 1);
    // The floating button is tapped first because Toggle takes it away. The count shows that taps
    // still reach the content under the overlay.
    shown->find(ui::byLabel("Toggle")).tap();
    EXPECT_EQ(*board.toggles, 1);
    EXPECT_FALSE(shown->find(ui::byLabel("New note")).exists());
}

// The defaults describe a button with no effect on it; `appearance` keeps them when no scale or
// fade is drawn.
struct Frame {
    bool isScaled = false;
    double opacity = 1;
};

// How the floating button is drawn at this moment: scaled and how opaque.
Frame appearance(ui::TestHost& host) {
    Frame frame;
    // `a` is the horizontal scale of an unrotated transform. The margin below 1 keeps a tiny
    // remainder of the spring from counting as scaled.
    for (const auto* transform : host.displayList().all<ui::display::PushTransform>())
        frame.isScaled = frame.isScaled || transform->transform.a < 0.999;
    // Takes the lowest opacity and does not multiply nested layers: 0.8 and 0.5 give 0.5.
    for (const auto* layer : host.displayList().all<ui::display::PushLayer>())
        frame.opacity = std::min(frame.opacity, layer->opacity);
    return frame;
}

TEST(PelyxFloatingButton, ScalesAndFadesInWithASpringOrOnlyFadesUnderReduceMotion) {
    for (const bool reduceMotion : {false, true}) {
        SCOPED_TRACE(reduceMotion);
        // Starts hidden, so that the tap on Toggle plays the entrance.
        const auto shown = kit_test::host(Board{.startsPresented = false}, {.reduceMotion = reduceMotion});
        shown->find(ui::byLabel("Toggle")).tap();
        // 30 ms lands inside both animations, while the fade is still unfinished.
        shown->advance(30ms);
        const Frame entering = appearance(*shown);
        EXPECT_LT(entering.opacity, 1);
        EXPECT_EQ(entering.isScaled, !reduceMotion);
        // The reduced fade lasts at most 0.2 s (the theme's fast 0.15 s here).
        shown->advance(reduceMotion ? 170ms : 1s);
        // By now 30 + 170 = 200 ms have passed under Reduce Motion, and 1.03 s with the spring.
        EXPECT_EQ(appearance(*shown).opacity, 1);
        EXPECT_TRUE(shown->find(ui::byLabel("New note")).exists());
    }
}

TEST(PelyxFloatingPosition, ListsItsPositionsInPickerOrder) {
    EXPECT_EQ(allCases<PelyxFloatingPosition>.front(), PelyxFloatingPosition::bottomTrailing);
    EXPECT_EQ(fromRawValue<PelyxFloatingPosition>("bottomCenter"), PelyxFloatingPosition::bottomCenter);
    EXPECT_EQ(alignment(PelyxFloatingPosition::bottomCenter), ui::Alignment::bottom);
    // An unknown raw value gives an empty result rather than a fallback position.
    EXPECT_FALSE(fromRawValue<PelyxFloatingPosition>("center"));
}

}  // namespace
