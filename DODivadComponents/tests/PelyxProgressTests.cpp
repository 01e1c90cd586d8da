/*
 * Hosts progress indicators in a theme with a known primary colour and inspects what is drawn,
 * written and announced. show() sets that theme and a fixed width, and filledRects() then picks
 * the filled shapes out of the display list by colour. Fill lengths, segment counts and layout
 * direction are thus checked by geometry, while texts and values are found through the host. The
 * motion tests advance the host's clock and compare whole drawings before and after.
 */
#include "DODivadComponents/PelyxProgress.h"

#include <cmath>

#include <gtest/gtest.h>

#include "DODivadCore/PelyxL10n.h"
#include "DODivadTesting/KitTestHost.h"
#include "DODivadTesting/ThemeSamples.h"
#include "Platform/UI/Testing/Rebuilder.h"

using kit_test::Conditions;
using namespace std::chrono_literals;

namespace {

// The primary colour of the theme used below, which fills bars, arcs and segments.
constexpr ui::ResolvedColor fillColor{0.2f, 0.4f, 0.8f, 1};

PelyxTheme progressTheme() {
    PelyxTheme theme = kit_test::paletteTheme();
    // Has to stay equal to fillColor above: filledRects() compares colours exactly and would find
    // nothing if the two differed.
    theme.light.set(PelyxColorToken::primary, PelyxRGBA(0.2, 0.4, 0.8, 1));
    return theme;
}

std::unique_ptr<ui::TestHost> show(PelyxProgress progress, Conditions conditions = {}, double width = 300) {
    // The theme passed in the conditions is replaced, so callers can vary the other conditions but
    // not the colours.
    conditions.theme = progressTheme();
    return kit_test::host(ui::View(std::move(progress)).frame(width, std::nullopt), conditions);
}

std::vector<ui::Rect> filledRects(ui::TestHost& host) {
    std::vector<ui::Rect> rects;
    for (const auto* fill : host.displayList().all<ui::display::FillPath>()) {
        // Tracks and unfilled segments have another colour and drop out here. Fills of zero width
        // are skipped, so an empty progress gives an empty list.
        if (fill->paint.color == fillColor && fill->path.boundingRect().width() > 0)
            rects.push_back(fill->path.boundingRect());
    }
    return rects;
}

std::string percentValue(int percent) { return PelyxL10n::format(PelyxL10n::Key::progressPercent, {percent}); }

}  // namespace

TEST(PelyxProgressTests, ASmallDeterminateFillIsAtLeastAsWideAsTheBarIsHigh) {
    auto tiny = show(PelyxProgress::determinate(std::nullopt, 1, 100));
    auto rects = filledRects(*tiny);
    ASSERT_EQ(rects.size(), 1u);
    // 1 % of 300 would be 3 points, narrower than the bar is high, so the fill is widened to 6.
    EXPECT_DOUBLE_EQ(rects.front().width(), 6);
    EXPECT_DOUBLE_EQ(rects.front().height(), 6);

    // The minimum width applies to progress that has begun; at 0 nothing is filled.
    auto empty = show(PelyxProgress::determinate(std::nullopt, 0, 100));
    EXPECT_TRUE(filledRects(*empty).empty());

    auto half = show(PelyxProgress::determinate(std::nullopt, 50, 100));
    ASSERT_EQ(filledRects(*half).size(), 1u);
    EXPECT_DOUBLE_EQ(filledRects(*half).front().width(), 150);
}

TEST(PelyxProgressTests, TheFillStartsAtTheLeadingEdge) {
    for (auto direction : {ui::LayoutDirection::leftToRight, ui::LayoutDirection::rightToLeft}) {
        auto shown =
            show(PelyxProgress::determinate(std::nullopt, 25, 100, PelyxProgressStyle::linear, {.showsValue = false}),
                 {.layoutDirection = direction});
        auto rects = filledRects(*shown);
        ASSERT_EQ(rects.size(), 1u);
        // The 300-point bar is centred in a window 600 wide, so it runs from 150 to 450. A quarter
        // of it is filled from 150 in left-to-right layout and up to 450 in right-to-left.
        const double trackStart = (600 - 300) / 2.0;
        if (direction == ui::LayoutDirection::leftToRight)
            EXPECT_DOUBLE_EQ(rects.front().minX(), trackStart);
        else
            EXPECT_DOUBLE_EQ(rects.front().maxX(), trackStart + 300);
    }
}

TEST(PelyxProgressTests, StepProgressClampsItsStepAndShowsStepOfCount) {
    struct Case {
        int step;
        int count;
        PelyxProgress::Steps stored;
        std::string shown;
        std::size_t filled;
    };
    // Stored steps are already clamped: 7 of 4 becomes 4 of 4, and -2 of 0 becomes 0 of 1, so the
    // text never shows a count of 0.
    const Case cases[] = {
        {7, 4, {4, 4}, "4 / 4", 4},
        {-2, 0, {0, 1}, "0 / 1", 0},
        {2, 5, {2, 5}, "2 / 5", 2},
    };
    for (const Case& c : cases) {
        const PelyxProgress progress = PelyxProgress::stepped("Setting up", c.step, c.count);
        EXPECT_EQ(progress.steps(), c.stored) << c.shown;
        EXPECT_EQ(progress.style(), PelyxProgressStyle::steps);
        auto shown = show(progress);
        EXPECT_TRUE(shown->find(ui::byText(c.shown)).exists()) << c.shown;
        EXPECT_EQ(filledRects(*shown).size(), c.filled) << c.shown;
    }
}

TEST(PelyxProgressTests, AStepsDrawingFromAValueHasFourSegmentsAndAPercentage) {
    auto half = show(PelyxProgress::determinate(std::nullopt, 50, 100, PelyxProgressStyle::steps));
    EXPECT_EQ(filledRects(*half).size(), 2u);
    auto threeEighths = show(PelyxProgress::determinate(std::nullopt, 37.5, 100, PelyxProgressStyle::steps));
    // The segments and the text round separately from the same value: 1.5 segments become 2, and
    // 37.5 % becomes 38%.
    EXPECT_EQ(filledRects(*threeEighths).size(), 2u);  // 1.5 segments
    EXPECT_TRUE(threeEighths->find(ui::byText("38%")).exists());
    // Counts fills of every colour: two filled segments and two unfilled ones.
    EXPECT_EQ(threeEighths->displayList().all<ui::display::FillPath>().size(), 4u);
}

TEST(PelyxProgressTests, IndicatorIsReadAsItsLabelAndPercentage) {
    auto labelled = show(PelyxProgress::determinate("Uploading", 50, 100));
    auto element = labelled->find(ui::byLabel("Uploading"));
    EXPECT_EQ(element.value(), percentValue(50));
    EXPECT_TRUE(element.traits().contains(ui::AccessibilityTraits::updatesFrequently));

    auto unlabelled = show(PelyxProgress::indeterminate());
    auto loading = unlabelled->find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::loading)));
    // With neither label nor percentage to read, the loading text serves as both the label and the
    // value.
    EXPECT_EQ(loading.value(), PelyxL10n::string(PelyxL10n::Key::loading));

    auto steps = show(PelyxProgress::stepped("Setting up", 1, 3));
    // A stepped progress shows "1 / 3" but is announced as a percentage, 33.3 rounded to 33.
    EXPECT_EQ(steps->find(ui::byLabel("Setting up")).value(), percentValue(33));
}

TEST(PelyxProgressTests, IndeterminateDrawingsMoveUnlessMotionIsReduced) {
    for (auto style : {PelyxProgressStyle::linear, PelyxProgressStyle::circular, PelyxProgressStyle::ring}) {
        auto moving = show(PelyxProgress::indeterminate(std::nullopt, style));
        // The dump is the whole drawing as text, so a change anywhere in it counts as movement.
        const std::string first = moving->displayList().dump();
        moving->advance(300ms);
        EXPECT_NE(moving->displayList().dump(), first) << rawValue(style);

        auto still = show(PelyxProgress::indeterminate(std::nullopt, style), {.reduceMotion = true});
        const std::string before = still->displayList().dump();
        still->advance(300ms);
        EXPECT_EQ(still->displayList().dump(), before) << rawValue(style);
    }

    auto bar = show(PelyxProgress::indeterminate(), {.reduceMotion = true});
    auto rects = filledRects(*bar);
    ASSERT_EQ(rects.size(), 1u);
    // The resting segment leaves (1 - 0.36) / 2 = 0.32 of the width on each side. The bar starts
    // at 150, so the segment begins at 150 + 96 = 246 and is 108 wide.
    EXPECT_NEAR(rects.front().minX() - 150, 0.32 * 300, 1e-9);  // a centred 36 % segment
    EXPECT_NEAR(rects.front().width(), 0.36 * 300, 1e-9);
}

// Built anew (the window in another language), an indeterminate drawing goes on from where it
// stood: its cycle follows the clock, not the view.
TEST(PelyxProgressTests, IndeterminateDrawingsKeepTheirPlaceWhenBuiltAnew) {
    for (auto style : {PelyxProgressStyle::linear, PelyxProgressStyle::circular, PelyxProgressStyle::ring}) {
        const auto rebuilder = std::make_shared<ui::Rebuilder>();
        auto host = kit_test::host(
            rebuilder->around(ui::View(PelyxProgress::indeterminate(std::nullopt, style)).frame(300, std::nullopt)),
            {.theme = progressTheme()});
        // Moves the cycle away from its start, so a drawing that began again after the rebuild
        // would look different.
        host->advance(0.6s);
        const std::string before = host->displayList().dump();
        // The clock is not advanced between the two dumps, so the rebuild is the only thing that
        // could change the picture.
        rebuilder->buildAgain();
        host->update();
        EXPECT_EQ(host->displayList().dump(), before) << rawValue(style);
    }
}

TEST(PelyxProgressTests, AFrameOfTheMotionMeasuresOnlyWhatMoves) {
    // The fill slides and the arc turns over tracks that stay: a frame of the motion measures
    // the moving shape again, not the track, its clip and its frame around it.
    for (auto style : {PelyxProgressStyle::linear, PelyxProgressStyle::circular}) {
        auto moving = show(PelyxProgress::indeterminate(std::nullopt, style));
        // Taken before the clock moves, as the cost of the whole view. The comparison below needs
        // a count for the latest frame alone; a running total could not fall below it.
        const std::uint64_t whole = moving->window().statistics().sizesComputed;
        moving->advance(300ms);
        // Less than a quarter of them (counted exactly: the whole frame measures few views).
        EXPECT_LT(4 * moving->window().statistics().sizesComputed, whole) << rawValue(style);
    }
}

TEST(PelyxProgressTests, RingShowsItsPercentageInsideAndCircularBesideIt) {
    auto ring = show(PelyxProgress::determinate("Sync", 42, 100, PelyxProgressStyle::ring));
    const ui::Rect percent = ring->find(ui::byText("42%")).frame();
    const ui::Rect label = ring->find(ui::byText("Sync")).frame();
    // The vertical order alone tells the two texts apart: the percentage ends before the label
    // begins.
    EXPECT_LT(percent.maxY(), label.minY());  // inside the ring, above the label

    auto quiet = show(PelyxProgress::determinate("Sync", 42, 100, PelyxProgressStyle::ring, {.showsValue = false}));
    EXPECT_FALSE(quiet->find(ui::byText("42%")).exists());

    auto circular = show(PelyxProgress::determinate("Sync", 42, 100, PelyxProgressStyle::circular));
    const ui::Rect besideText = circular->find(ui::byText("42%")).frame();
    const ui::Rect name = circular->find(ui::byText("Sync")).frame();
    EXPECT_LT(name.maxX(), besideText.minX());
    // An exact gap and not a minimum: a flexible space would push the percentage to the far edge
    // of the 300-point width.
    EXPECT_DOUBLE_EQ(besideText.minX() - name.maxX(), 8);  // xs, no flexible space
}

TEST(PelyxProgressTests, CancelButtonRunsOnCancel) {
    int cancels = 0;
    auto shown = show(
        PelyxProgress::determinate("Uploading", 10, 100, PelyxProgressStyle::linear, {.onCancel = [&] { ++cancels; }}));
    auto cancel = shown->find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::cancel)));
    EXPECT_EQ(cancel.symbolName(), "xmark");
    cancel.tap();
    EXPECT_EQ(cancels, 1);
    // The button exists only when onCancel is given; an indicator without it offers nothing to
    // tap.
    auto without = show(PelyxProgress::determinate("Uploading", 10, 100));
    EXPECT_FALSE(without->find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::cancel))).exists());
}
