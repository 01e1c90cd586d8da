// Layout fixture tables: each case is a small tree in a window, with the frames its
// identified views must get, checked left-to-right and mirrored right-to-left.

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <ostream>

#include <gtest/gtest.h>

#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"

namespace {

// Lays out small view trees in a test host and compares the frames they get with fixed numbers.
// Each table entry runs through the parameterised test once per layout direction: its frames are
// written left-to-right, and the right-to-left run mirrors them within the window's width. Two
// further tests stand outside the table. One compares two frames of the same tree, to check how
// alignment guides pass through padding; the other records the proposals a leaf receives and
// compares their repeats with the number of layout passes.
struct LayoutCase {
    const char* name;
    ui::Size window;
    // A function rather than a finished view, because each case runs twice and each run builds its
    // own tree.
    std::function<ui::View()> make;
    std::vector<std::pair<const char*, ui::Rect>> frames;  // left-to-right frames by identifier
};

// A coloured block of a fixed size, identified.
ui::View block(const char* id, double width, double height) {
    // The identifier goes on after the frame, so looking it up gives the fixed-size box. A colour
    // alone takes the space it is offered, as flexibleChildrenShareEvenly shows.
    return ui::Color::red.frame(width, height).accessibilityIdentifier(id);
}

// A component showing two blocks as a group: where a container places one view, it finds two
// subviews.
struct TwoBlocks : ui::Component<TwoBlocks> {
    ui::View body(ui::Context&) const { return ui::Group({block("a", 40, 20), block("b", 20, 10)}); }
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LayoutCase. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const LayoutCase& layoutCase, std::ostream* out) { *out << layoutCase.name; }

// The old right edge becomes the distance from the left one: {71, 45, 20, 10} in a window 200 wide
// ends at 91, so it mirrors to x = 109. Height and y do not depend on the direction.
ui::Rect mirrored(const ui::Rect& r, double windowWidth) {
    return {windowWidth - r.maxX(), r.y(), r.width(), r.height()};
}

// The tuple's element types must match what Combine yields in the instantiation below: the case
// first, the direction second.
class LayoutTable : public ::testing::TestWithParam<std::tuple<LayoutCase, ui::LayoutDirection>> {};

TEST_P(LayoutTable, PlacesViews) {
    const LayoutCase& layoutCase = std::get<0>(GetParam());
    const ui::LayoutDirection direction = std::get<1>(GetParam());
    ui::TestHost host(layoutCase.make(),
                      {.size = layoutCase.window, .environment = [direction](ui::EnvironmentValues& e) {
                           // The direction is the one input that differs between a case's two
                           // runs; the tree and the window size are the same.
                           e.set<ui::LayoutDirectionKey>(direction);
                       }});
    for (const auto& [id, frame] : layoutCase.frames) {
        const ui::Rect expected =
            direction == ui::LayoutDirection::leftToRight ? frame : mirrored(frame, layoutCase.window.width);
        const ui::Rect actual = host.find(ui::byId(id)).frame();
        // The tolerance absorbs rounding in sums of fractional text widths. These are EXPECTs, so
        // one wrong frame does not hide the others, and the layout dump is attached to the x check
        // alone to keep it from being printed four times per view.
        EXPECT_NEAR(actual.x(), expected.x(), 0.01) << id << "\n" << host.dumpLayout();
        EXPECT_NEAR(actual.y(), expected.y(), 0.01) << id;
        EXPECT_NEAR(actual.width(), expected.width(), 0.01) << id;
        EXPECT_NEAR(actual.height(), expected.height(), 0.01) << id;
    }
}

const LayoutCase cases[] = {
    {"hstackCentresAndSpaces",
     {200, 100},
     [] {
         // The row is 20 + 8 + 30 = 58 wide, so it starts at (200 - 58) / 2 = 71 and b follows at
         // 71 + 20 + 8 = 99. Both blocks centre on y = 50.
         return ui::HStack({block("a", 20, 10), block("b", 30, 20)});
     },
     {{"a", {71, 45, 20, 10}}, {"b", {99, 40, 30, 20}}}},
    {"emptyChildTakesNoSpaceOrSpacing",
     {200, 100},
     [] {
         // The frames equal those of the case above. Spacing counted on both sides of the empty
         // view would make the row 66 wide and start it at 67.
         return ui::HStack({block("a", 20, 10), ui::EmptyView(), block("b", 30, 20)});
     },
     {{"a", {71, 45, 20, 10}}, {"b", {99, 40, 30, 20}}}},
    {"spacerPushesToEdges",
     {200, 100},
     [] {
         return ui::HStack(0, {block("a", 20, 10), ui::Spacer(), block("b", 30, 20)});
     },
     {{"a", {0, 45, 20, 10}}, {"b", {170, 40, 30, 20}}}},
    {"vstackLeadingAlignment",
     {200, 100},
     [] {
         // The stack is as wide as b, 50, so both blocks start at 75. It is 10 + 4 + 10 = 24 high,
         // which puts its top at 38 and b at 52.
         return ui::VStack(ui::HorizontalAlignment::leading, 4, {block("a", 20, 10), block("b", 50, 10)});
     },
     {{"a", {75, 38, 20, 10}}, {"b", {75, 52, 50, 10}}}},
    {"flexibleChildrenShareEvenly",
     {300, 50},
     [] {
         return ui::HStack(0,
                           {ui::Color::red.accessibilityIdentifier("a"), ui::Color::blue.accessibilityIdentifier("b")});
     },
     {{"a", {0, 0, 150, 50}}, {"b", {150, 0, 150, 50}}}},
    {"leastFlexibleFirst",
     {300, 50},
     [] {
         // An equal share would be 150, less than a's minimum of 200. So a takes 200 and b gets
         // the remaining 100, not 150.
         return ui::HStack(0, {ui::Color::red.frame({.minWidth = 200}).accessibilityIdentifier("a"),
                               ui::Color::blue.accessibilityIdentifier("b")});
     },
     {{"a", {0, 0, 200, 50}}, {"b", {200, 0, 100, 50}}}},
    {"textBesideSpacerKeepsItsIdealWidth",
     {138, 50},
     [] {
         // Two gaps of 8 leave 122, and half of that, 61, would wrap the 84.5 wide title. The
         // title must get its full width first, with the spacer growing from 8 to 37.5 to bring
         // "end" to 138. The text's baseline lies 11.7 below its top, at 28.9, where the bottom of
         // the block without text also sits.
         return ui::HStack(ui::VerticalAlignment::firstTextBaseline, 8,
                           {ui::Text("Price details").font(ui::Font::headline).accessibilityIdentifier("t"),
                            ui::Spacer(8), block("end", 0, 10)});
     },
     {{"t", {0, 17.2, 84.5, 15.6}}, {"end", {138, 18.9, 0, 10}}}},
    {"spacerBeforeTextTakesWhatTheTextLeaves",
     {80, 50},
     [] {
         // The text needs 9 * 6.5 = 58.5, more than half of the 80, and still stays on one line.
         // The spacer gets the other 21.5.
         return ui::HStack(0, {ui::Spacer(), ui::Text("aaaa bbbb").accessibilityIdentifier("t")});
     },
     {{"t", {21.5, 17.2, 58.5, 15.6}}}},
    {"spacerKeepsItsMinimumWhenTextMustWrap",
     {60, 50},
     [] {
         // The spacer's 20 comes off first, leaving 40. Two words need 58.5, so each word takes
         // its own line: 26 wide and 3 * 15.6 = 46.8 high.
         return ui::HStack(
             0, {ui::Text("aaaa bbbb cccc").accessibilityIdentifier("t"), ui::Spacer(20), block("end", 0, 10)});
     },
     {{"t", {0, 1.6, 26, 46.8}}, {"end", {60, 20, 0, 10}}}},
    {"textsBesideASpacerShareWhatItsMinimumLeaves",
     {100, 50},
     [] {
         // Past the spacer's 10 there are 90 left, and the texts need 58.5 + 13 = 71.5. Equal
         // shares of 45 would wrap a, although there is room for both.
         return ui::HStack(0, {ui::Text("aaaa bbbb").accessibilityIdentifier("a"), ui::Spacer(10),
                               ui::Text("cc").accessibilityIdentifier("b")});
     },
     {{"a", {0, 17.2, 58.5, 15.6}}, {"b", {87, 17.2, 13, 15.6}}}},
    {"layoutPriorityWins",
     {300, 50},
     [] {
         // The higher priority is served first: b takes its maximum of 250, and a gets the last 50
         // instead of half the row.
         return ui::HStack(0,
                           {ui::Color::red.accessibilityIdentifier("a"),
                            ui::Color::blue.frame({.maxWidth = 250}).layoutPriority(1).accessibilityIdentifier("b")});
     },
     {{"a", {0, 0, 50, 50}}, {"b", {50, 0, 250, 50}}}},
    {"paddingInsetsByEdge",
     {200, 100},
     [] {
         // The insets run top, leading, bottom, trailing: the width is 20 + 2 + 4 = 26 and the
         // height 10 + 1 + 3 = 14. The block sits 2 in and 1 down from the padded view's corner.
         // Unequal insets show up a mix-up of edges, also when mirrored.
         return block("a", 20, 10).padding(ui::EdgeInsets{1, 2, 3, 4}).accessibilityIdentifier("p");
     },
     {{"p", {87, 43, 26, 14}}, {"a", {89, 44, 20, 10}}}},
    {"negativePaddingGrows",
     {200, 100},
     [] { return block("a", 20, 10).padding(-5).accessibilityIdentifier("p"); },
     {{"p", {95, 50, 10, 0}}, {"a", {90, 45, 20, 10}}}},
    {"fixedFrameAlignsContent",
     {200, 100},
     [] { return block("a", 20, 10).frame(100, 50, ui::Alignment::bottomTrailing).accessibilityIdentifier("f"); },
     {{"f", {50, 25, 100, 50}}, {"a", {130, 65, 20, 10}}}},
    {"flexibleFrameTakesOfferedWidth",
     {200, 100},
     [] {
         // The infinite maximum makes the frame as wide as the window, while its height, left
         // unset, stays the block's 10.
         return block("a", 20, 10)
             .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading})
             .accessibilityIdentifier("f");
     },
     {{"f", {0, 45, 200, 10}}, {"a", {0, 45, 20, 10}}}},
    {"minimumFrameEnlarges",
     {200, 100},
     [] { return block("a", 16, 16).frame({.minWidth = 24, .minHeight = 24}).accessibilityIdentifier("f"); },
     {{"f", {88, 38, 24, 24}}, {"a", {92, 42, 16, 16}}}},
    {"backgroundTakesPrimarySize",
     {200, 100},
     [] { return block("a", 40, 20).background(ui::Color::blue.accessibilityIdentifier("bg")); },
     {{"a", {80, 40, 40, 20}}, {"bg", {80, 40, 40, 20}}}},
    {"backgroundLiesBehindEveryViewOfItsContent",
     {200, 100},
     [] { return TwoBlocks{}.background(ui::Color::blue.accessibilityIdentifier("bg")); },
     {{"a", {80, 31, 40, 20}}, {"b", {90, 59, 20, 10}}, {"bg", {80, 31, 40, 38}}}},
    {"overlayAlignsInPrimary",
     {200, 100},
     [] { return block("a", 40, 20).overlay(block("o", 10, 10), ui::Alignment::topTrailing); },
     {{"a", {80, 40, 40, 20}}, {"o", {110, 40, 10, 10}}}},
    {"zstackAligns",
     {200, 100},
     [] {
         return ui::ZStack(ui::Alignment::bottomLeading, {block("a", 40, 20), block("b", 10, 10)});
     },
     {{"a", {80, 40, 40, 20}}, {"b", {80, 50, 10, 10}}}},
    {"offsetDoesNotMoveLayout",
     {200, 100},
     [] {
         // The offset block still reports x = 80 and y = 45, and b follows at 100: find gives the
         // place in the layout, without the offset.
         return ui::HStack(0, {block("a", 20, 10).offset(5, 5), block("b", 20, 10)});
     },
     {{"a", {80, 45, 20, 10}}, {"b", {100, 45, 20, 10}}}},
    {"fixedSizeIgnoresOffer",
     {40, 100},
     [] { return ui::Text("abcdefghij").fixedSize().accessibilityIdentifier("t"); },
     {{"t", {-12.5, 42.2, 65, 15.6}}}},
    {"aspectRatioFits",
     {200, 100},
     [] { return ui::Color::red.aspectRatio(2.0, ui::ContentMode::fit).accessibilityIdentifier("a"); },
     {{"a", {0, 0, 200, 100}}}},
    {"aspectRatioFitsTall",
     {200, 100},
     [] { return ui::Color::red.aspectRatio(0.5, ui::ContentMode::fit).accessibilityIdentifier("a"); },
     {{"a", {75, 0, 50, 100}}}},
    {"textWrapsToOffer",
     {60, 100},
     [] { return ui::Text("aaaa bbbb cccc").accessibilityIdentifier("t"); },
     {{"t", {0.75, 34.4, 58.5, 31.2}}}},
    {"baselineAlignment",
     {200, 100},
     [] {
         // The baseline lies at 0.9 of the font size in these numbers: 34.4 + 23.4 and 46.1 + 11.7
         // both give 57.8.
         return ui::HStack(ui::VerticalAlignment::firstTextBaseline, 0,
                           {ui::Text("big").font(ui::Font::system(26)).accessibilityIdentifier("big"),
                            ui::Text("small").font(ui::Font::system(13)).accessibilityIdentifier("small")});
     },
     {{"big", {64.25, 34.4, 39, 31.2}}, {"small", {103.25, 46.1, 32.5, 15.6}}}},
    {"customGuideShiftsChild",
     {200, 100},
     [] {
         return ui::VStack(
             ui::HorizontalAlignment::leading, 0,
             {block("a", 40, 10),
              block("b", 40, 10).alignmentGuide(ui::HorizontalAlignment::leading, [](const ui::ViewDimensions&) {
                  // A guide at -10 lies 10 before b's own leading edge. Lining it up with a's edge
                  // at 75 moves b to 85 and widens the stack to 50.
                  return -10.0;
              })});
     },
     {{"a", {75, 40, 40, 10}}, {"b", {85, 50, 40, 10}}}},
    {"safeAreaInsetReservesEdge",
     {200, 100},
     [] {
         return ui::Color::red.accessibilityIdentifier("c").safeAreaInset(ui::Edge::bottom, 0, block("bar", 200, 20));
     },
     {{"c", {0, 0, 200, 80}}, {"bar", {0, 80, 200, 20}}}},
    // A stack proposed the sum of its children's widths gives each its width, though the
    // less flexible child, offered half first, would take only its least.
    {"stackProposedItsIdealWidthGivesEachChildItsWidth",
     {300, 100},
     [] {
         // The widths add up exactly: 32.5 + 6 + 91 = 129.5. An equal share of 61.75 would be too
         // narrow for the 91 wide choice.
         return ui::HStack(6, {ui::Text("Style").accessibilityIdentifier("label"),
                               ui::Text("Grouped choice").accessibilityIdentifier("choice").frame({.minWidth = 60})})
             .frame(129.5, std::nullopt);
     },
     {{"label", {85.25, 42.2, 32.5, 15.6}}, {"choice", {123.75, 42.2, 91, 15.6}}}},
    // A frame that admits one height gives it to a reader asked for its ideal height (in a
    // scroll view), which would otherwise take a default height and sit centred.
    {"frameOfOneHeightProposesItEvenForAnIdealHeight",
     {200, 100},
     [] {
         return ui::ScrollView(ui::VStack(0, {ui::GeometryReader([](const ui::GeometryProxy&) {
                                                  return ui::Color::red.accessibilityIdentifier("fill");
                                              }).frame({.minHeight = 18, .maxHeight = 18}),
                                              block("below", 50, 10)}));
     },
     {{"fill", {0, 0, 200, 18}}, {"below", {75, 18, 50, 10}}}},
    // A row taller than its content: the content is placed as it was measured, not squeezed
    // into a proposal of the row's size (its rigid choice first, to half the row).
    {"frameTallerThanItsContentPlacesItAsMeasured",
     {300, 100},
     [] {
         // The row is 30 high and starts at y = 30, so its 15.6 high texts sit at 30 + 7.2 = 37.2.
         // The wide block makes the column 200 wide, more than the row's 129.5.
         return ui::VStack(
             ui::HorizontalAlignment::leading, 0,
             {ui::HStack(6, {ui::Text("Style").accessibilityIdentifier("label"),
                             ui::Text("Grouped choice").accessibilityIdentifier("choice").frame({.minWidth = 60})})
                  .frame({.minHeight = 30}),
              block("wide", 200, 10)});
     },
     {{"label", {50, 37.2, 32.5, 15.6}}, {"choice", {88.5, 37.2, 91, 15.6}}, {"wide", {50, 60, 200, 10}}}},
    // A row narrower than its children's lengths: the title gives up its length (shortened with
    // "…") so the control keeps its least width and the value stays within the row.
    {"rowTooNarrowShortensItsTextBeforeItsControlPassesItsEnd",
     {400, 100},
     [] {
         // Three gaps of 8, the spacer's 12, the control's 100 and the value's 13 leave 21 of the
         // 170 for the title. Three characters fit in that, 19.5 wide, and the spare 1.5 goes to
         // the control, hence 101.5. The value ends at 285, exactly the row's end.
         return ui::HStack(
                    ui::VerticalAlignment::center, 8,
                    {ui::Text("Éléments").lineLimit(1).accessibilityIdentifier("title"), ui::Spacer(12),
                     ui::Color::red.frame({.minWidth = 100}).frame(std::nullopt, 20).accessibilityIdentifier("control"),
                     ui::Text("12").accessibilityIdentifier("value")})
             .frame(170, std::nullopt);
     },
     {{"title", {115, 42.2, 19.5, 15.6}}, {"control", {162.5, 40, 101.5, 20}}, {"value", {272, 42.2, 13, 15.6}}}},
    // A scroll view under a greatest height in a scrolling page, asked for its ideal height
    // (its content's, more than the greatest), takes the frame's height and scrolls within it.
    {"frameLowerThanItsScrollViewBoundsIt",
     {200, 400},
     [] {
         // The inner content is 400 high, but "after" must start at 250, the frame's limit. That
         // content is only 100 wide and lies at the leading edge, so "first" is at x = 0, or at
         // 100 when mirrored.
         return ui::ScrollView(
             ui::VStack(0, {ui::ScrollView(ui::VStack(0, {block("first", 100, 200), block("second", 100, 200)}))
                                .frame({.maxHeight = 250})
                                .accessibilityIdentifier("inner"),
                            block("after", 50, 10)}));
     },
     {{"inner", {0, 0, 200, 250}}, {"first", {0, 0, 100, 200}}, {"after", {75, 250, 50, 10}}}},
};

// GoogleTest accepts only letters, digits and underscores in these names and requires them to be
// unique, so each case needs a name of its own. An example is hstackCentresAndSpaces_rightToLeft.
std::string caseName(const ::testing::TestParamInfo<LayoutTable::ParamType>& info) {
    return std::string(std::get<0>(info.param).name) +
           (std::get<1>(info.param) == ui::LayoutDirection::leftToRight ? "_leftToRight" : "_rightToLeft");
}

INSTANTIATE_TEST_SUITE_P(Fixtures, LayoutTable,
                         ::testing::Combine(::testing::ValuesIn(cases),
                                            ::testing::Values(ui::LayoutDirection::leftToRight,
                                                              ui::LayoutDirection::rightToLeft)),
                         caseName);

}  // namespace

namespace {

// The frame lines the padded view up by its leading edge. Were the inner stack's leading edge, 18
// inside the padding, reported as an explicit guide, the frame would align that instead and push
// the padded view 18 to the left.
TEST(LayoutGuideTests, AStacksOwnAlignmentIsNotAnExplicitGuideOfThePaddingAroundIt) {
    // An alignment guide anywhere makes layout ask views for explicit guides.
    ui::View v =
        ui::VStack({ui::VStack(ui::HorizontalAlignment::leading, 8, {ui::Text("Favourites"), ui::Text("Glass")})
                        .padding(18)
                        .accessibilityIdentifier("padded")
                        .frame(280, 120, ui::Alignment::topLeading)
                        .accessibilityIdentifier("frame"),
                    ui::Text("x").alignmentGuide(ui::HorizontalAlignment::center,
                                                 [](const ui::ViewDimensions& d) { return d.width; })});
    ui::TestHost host(v, {.size = {420, 240}});
    EXPECT_EQ(host.find(ui::byId("padded")).frame().x(), host.find(ui::byId("frame")).frame().x());
}

}  // namespace

namespace {

// A leaf that answers like a wrapping text (80 points of words, 16-point lines) and records
// every proposal it is asked about.
struct ProbeLayout : ui::Layout {
    // The log is shared because the probe is handed over to the view tree, while the test still
    // reads the proposals afterwards. The pointer also lets the const sizeThatFits append to it.
    explicit ProbeLayout(std::shared_ptr<std::vector<ui::ProposedSize>> asked) : asked(std::move(asked)) {}
    std::shared_ptr<std::vector<ui::ProposedSize>> asked;
    ui::Size sizeThatFits(const ui::ProposedSize& proposal, const ui::LayoutSubviews&) const override {
        asked->push_back(proposal);
        // No proposed width counts as 80, and others are held between 20 and 80, which also keeps
        // the division below away from zero. A width of 50 gives ceil(1.6) = 2 lines, so 50 x 32;
        // a width of 0 gives 20 x 64.
        const double width = std::clamp(proposal.width.value_or(80.0), 20.0, 80.0);
        return {width, 16 * std::ceil(80 / width)};
    }
    void placeSubviews(const ui::Rect&, const ui::ProposedSize&, const ui::LayoutSubviews&) const override {}
};

TEST(LayoutMeasurementTests, ColumnsSideBySideMeasureEachViewOncePerProposalInALayout) {
    // Columns in a stack are probed for their minimum, maximum and share, then arranged and
    // asked for their baselines: the views inside them see many proposals, each of which
    // must be measured once per layout.
    std::vector<std::shared_ptr<std::vector<ui::ProposedSize>>> asked;
    const auto column = [&](double width) {
        // Each column adds its own log before its probe takes asked.back(), so proposals from
        // different columns are not counted together.
        asked.push_back(std::make_shared<std::vector<ui::ProposedSize>>());
        return ui::VStack(ui::HorizontalAlignment::leading, 8,
                          {ui::HStack(ui::VerticalAlignment::firstTextBaseline, 8,
                                      {ui::CustomLayout(ProbeLayout(asked.back()), {}), ui::Spacer(8), ui::Text("x")}),
                           ui::Text("A caption under the title")})
            .padding(12)
            .frame({.maxWidth = width, .alignment = ui::Alignment::topLeading});
    };
    // Two columns have different finite maximums and one has none, so the row has to find out how
    // flexible each is before sharing out the width.
    ui::TestHost host(ui::VStack({ui::HStack(ui::VerticalAlignment::firstTextBaseline, 28,
                                             {column(120), column(160), column(ui::infinity)}),
                                  ui::Spacer()}),
                      {.size = {520, 300}});
    const auto passes = host.window().statistics().layoutPasses;
    // At least one pass must have run, or the limit below would be zero.
    ASSERT_GE(passes, 1u);
    for (const auto& probe : asked) {
        // Guards the check itself: a probe asked only a few times would meet the limit without
        // showing that measurements are kept.
        ASSERT_GT(probe->size(), 4u);  // more proposals than a small cache would keep
        // A proposal may come back once in each layout pass, so with two passes it may appear
        // twice in a log, but not three times. In the message, -1 stands for a dimension that was
        // not proposed.
        for (const ui::ProposedSize& proposal : *probe)
            EXPECT_LE(std::size_t(std::count(probe->begin(), probe->end(), proposal)), passes)
                << proposal.width.value_or(-1) << " x " << proposal.height.value_or(-1) << " asked too often";
    }
}

}  // namespace
