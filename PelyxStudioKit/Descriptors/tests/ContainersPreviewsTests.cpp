/*
 * Renders the container previews in a test host and uses them as a person would, by tapping,
 * dragging and dismissing, then checks which elements exist, what values they hold and where they
 * lie. Tests that start from editableHost hold back a set of changed values until the Apply change
 * button is tapped, which shows what state survives a change and what starts again. The sheet and
 * popover previews have two sides: a drawing inside the preview, and the real presentation that
 * their trigger opens. Tests keep them apart by searching within the drawing or by asking the host
 * what it presents. A few tests need no preview and check a shape or the sample texts directly.
 */
#include <gtest/gtest.h>

#include "DODivadCore/PelyxL10n.h"
#include "PelyxStudioKit/Descriptors/Containers/ContainerDescriptorPieces.h"
#include "PelyxStudioKit/Descriptors/Containers/ContainersDescriptors.h"
#include "PelyxStudioKit/Descriptors/Containers/internal/PopoverPreview.h"
#include "PelyxStudioKit/Descriptors/Containers/internal/SheetPreview.h"
#include "Platform/UI/Testing/PresentationTesting.h"
#include "support/DescriptorTestSupport.h"
#include "support/EnglishFiguresTest.h"

namespace containers_previews_tests {

namespace {

using descriptor_test::editableHost;

using descriptor_test::valuesOf;
using V = InspectorValue;
using ContainersPreviewsTests = EnglishFiguresTest;

// Changes are given on top of the chosen variant. Passing options replaces the whole default
// argument, so a test that sets only an environment would lose the 800 by 700 size; the callers
// below therefore repeat a size.
std::unique_ptr<ui::TestHost> preview(DescriptorBuilder builder, const std::string& variant = "",
                                      const InspectorValueMap& changes = {},
                                      const descriptor_test::HostOptions& options = {.size = {800, 700}}) {
    return descriptor_test::previewHost(builder, variant, changes, options);
}

// --- Card ---------------------------------------------------------------------------------------

TEST_F(ContainersPreviewsTests, OpaqueCardCountsTheVisitsBookedWhileTheValuesChange) {
    // The host opens with the default title, and the empty one waits for Apply change. The count
    // of booked visits is state of the preview and has to outlive that swap, unlike the sheet's
    // filters and the accordion's open sections, which start again.
    auto shown = editableHost(&ContainersDescriptors::card, {{"title", V::text("")}});
    EXPECT_TRUE(shown->find(ui::byText("Loft on the canal")).exists());
    EXPECT_TRUE(shown->find(ui::byText("Available 1 July")).exists());
    shown->find(ui::byLabel("Book a visit")).tap();
    EXPECT_TRUE(shown->find(ui::byText("Action performed 1 times")).exists());

    // An empty title drops the header only; the count stays.
    shown->find(ui::byLabel("Apply change")).tap();
    EXPECT_FALSE(shown->find(ui::byText("Loft on the canal")).exists());
    EXPECT_TRUE(shown->find(ui::byText("1,450 $")).exists());
    EXPECT_TRUE(shown->find(ui::byText("Action performed 1 times")).exists());
}

// A tappable card drops its inner Book a visit action, which leaves the card itself as the button
// that the role search finds.
TEST_F(ContainersPreviewsTests, TappableCardIsOneButtonWithAChevron) {
    auto shown = preview(&ContainersDescriptors::card, "tappable");
    EXPECT_FALSE(shown->find(ui::byLabel("Book a visit")).exists());
    EXPECT_TRUE(shown->find(ui::bySymbol("chevron.right")).exists());
    // The element is looked up once and tapped twice, so it must still reach the card after the
    // first tap has redrawn the count.
    const ui::TestElement card = shown->find(ui::byRole(ui::AccessibilityRole::button));
    card.tap();
    card.tap();
    EXPECT_TRUE(shown->find(ui::byText("Action performed 2 times")).exists());
}

// Frames from two separate hosts are compared here, which works because both use the same size and
// the same variant.
TEST_F(ContainersPreviewsTests, FloatingCardLiesOverTheMapWithThePriceLineFirstWithoutTitle) {
    auto titled = preview(&ContainersDescriptors::card, "floating");
    // The title's top is the reference for both halves. With a title the price line starts below
    // it; without one the price line moves up to within 20 points of that place, so no gap is left
    // where the title was.
    const ui::Rect title = titled->find(ui::byText("Loft on the canal")).frame();
    EXPECT_GT(titled->find(ui::byText("1,450 $ \u00b7 Two bedrooms")).frame().minY(), title.minY());
    EXPECT_TRUE(titled->find(ui::byText("8 min walk")).exists());

    auto untitled =
        preview(&ContainersDescriptors::card, "floating", {{"title", V::text("")}, {"tappable", V::bool_(true)}});
    EXPECT_FALSE(untitled->find(ui::byText("Loft on the canal")).exists());
    EXPECT_NEAR(untitled->find(ui::byText("1,450 $ \u00b7 Two bedrooms")).frame().minY(), title.minY(), 20);
    EXPECT_TRUE(untitled->find(ui::bySymbol("chevron.right")).exists());
}

TEST_F(ContainersPreviewsTests, AtTheLargestTextSizeTheCardsWrapRatherThanCutOrOverflow) {
    // As the detail screen offers it beside its inspector: 322 points. (Read by label: a layout
    // that chooses between arrangements holds the texts of each.)
    const auto atAX5 = [](const char* variant) {
        // Sets the text size through the environment and gives a height of 1400, so that wrapped
        // text has room to grow downwards while the width stays at 322.
        return preview(&ContainersDescriptors::card, variant, {},
                       {.size = {322, 1400}, .environment = [](ui::EnvironmentValues& e) {
                            e.set<ui::DynamicTypeSizeKey>(ui::DynamicTypeSize::accessibility5);
                        }});
    };
    auto opaque = atAX5("");
    const ui::Rect status = opaque->find(ui::byLabel("Available 1 July")).frame();
    const ui::Rect book = opaque->find(ui::byLabel("Book a visit")).frame();
    // Starting at or below the bottom of the status means the action has wrapped to its own line
    // and does not sit beside it.
    EXPECT_GE(book.minY(), status.maxY()) << "the action goes under the status";
    EXPECT_LE(book.maxX(), 322);
    // Nothing widens the card past its room, so its picture spans it, centred.
    for (const char* text : {"Two bedrooms \u00b7 74 m\u00b2 \u00b7 Balcony", "Available 1 July"})
        EXPECT_LE(opaque->find(ui::byLabel(text)).frame().maxX(), 322) << text;
    // Beside the amount, the period would start at or after the amount's right end. Starting left
    // of that end means the two overlap horizontally, so the period must have wrapped to a line
    // below.
    EXPECT_LT(opaque->find(ui::byLabel("per month")).frame().minX(),
              opaque->find(ui::byLabel("1,450 $")).frame().maxX())
        << "the period under the amount";

    auto floating = atAX5("floating");
    EXPECT_LT(floating->find(ui::byLabel("Loft on the canal")).frame().maxX(), 322);
    // A title wider than 200 of the 322 points leaves too little room for a picture at its side.
    EXPECT_GT(floating->find(ui::byLabel("Loft on the canal")).frame().width(), 200) << "the picture moves above";

    // At the standard size the status and the action share a line.
    auto standard = preview(&ContainersDescriptors::card, "", {}, {.size = {322, 900}});
    // Counterpart of the wrapped case at the same width: the middles agree within 2 points, so it
    // is the text size and not the narrow room that causes the wrapping.
    EXPECT_NEAR(standard->find(ui::byLabel("Book a visit")).frame().midY(),
                standard->find(ui::byLabel("Available 1 July")).frame().midY(), 2);
}

// --- Panel --------------------------------------------------------------------------------------

TEST_F(ContainersPreviewsTests, ClosedPanelReopensFromItsButtonAndAfterAnyValueChange) {
    // The close button is found by the kit's own localized label, so the test follows that text if
    // it changes.
    const std::string close = PelyxL10n::string(PelyxL10n::Key::close);
    auto shown = editableHost(&ContainersDescriptors::panel, {{"width", V::number(400)}});
    EXPECT_TRUE(shown->find(ui::byText("Transit")).exists());
    shown->find(ui::byLabel(close)).tap();
    EXPECT_FALSE(shown->find(ui::byText("Transit")).exists());
    shown->find(ui::byLabel("Show panel")).tap();
    EXPECT_TRUE(shown->find(ui::byText("Transit")).exists());

    // Closes the panel a second time and leaves Show panel alone, so the value change is the one
    // thing that can bring the panel back. The new width matters here only as a change.
    shown->find(ui::byLabel(close)).tap();
    shown->find(ui::byLabel("Apply change")).tap();
    EXPECT_TRUE(shown->find(ui::byText("Transit")).exists());
    EXPECT_FALSE(shown->find(ui::byLabel("Show panel")).exists());
}

// Size and toggles belong to the preview and not to the open panel, so closing and reopening must
// bring both back as they were left.
TEST_F(ContainersPreviewsTests, PanelResizesByItsHandleAndKeepsItsLayersWhileClosed) {
    const std::string close = PelyxL10n::string(PelyxL10n::Key::close);
    const std::string resize = PelyxL10n::string(PelyxL10n::Key::resizePanel);
    auto shown = preview(&ContainersDescriptors::panel);
    const ui::Rect before = shown->find(ui::byLabel("Layers")).frame();
    EXPECT_EQ(before.size, (ui::Size{300, 240}));
    // The drag is added to the size: 300 - 40 gives a width of 260 and 240 + 20 a height of 260.
    shown->find(ui::byLabel(resize)).drag({-40, 20});
    EXPECT_EQ(shown->find(ui::byLabel("Layers")).frame().size, (ui::Size{260, 260}));

    // Traffic starts off, so its value after reopening proves that the tap was kept. Transit
    // starts on and checks that reopening did not disturb the other toggle.
    shown->find(ui::byLabel("Traffic")).tap();
    shown->find(ui::byLabel(close)).tap();
    shown->find(ui::byLabel("Show panel")).tap();
    EXPECT_EQ(shown->find(ui::byLabel("Traffic")).value(), "on");
    EXPECT_EQ(shown->find(ui::byLabel("Transit")).value(), "on");
    EXPECT_EQ(shown->find(ui::byLabel("Layers")).frame().size, (ui::Size{260, 260}));
}

TEST_F(ContainersPreviewsTests, PanelOffersCloseAndResizeOnlyWhenAsked) {
    const std::string close = PelyxL10n::string(PelyxL10n::Key::close);
    const std::string resize = PelyxL10n::string(PelyxL10n::Key::resizePanel);
    auto full = preview(&ContainersDescriptors::panel, "wide");
    EXPECT_TRUE(full->find(ui::byLabel(close)).exists());
    EXPECT_TRUE(full->find(ui::byLabel(resize)).exists());

    // The content variant has no size to bind, so it shows no resize handle, and turning closable
    // off removes the close button as well.
    auto fixed = preview(&ContainersDescriptors::panel, "content", {{"closable", V::bool_(false)}});
    EXPECT_FALSE(fixed->find(ui::byLabel(close)).exists());
    EXPECT_FALSE(fixed->find(ui::byLabel(resize)).exists());
    // A panel without a close action must also ignore a dismiss request, or it would vanish with
    // no button to bring it back.
    fixed->dismissPresentation();
    EXPECT_TRUE(fixed->find(ui::byText("Transit")).exists());
}

// --- Sheet --------------------------------------------------------------------------------------

TEST_F(ContainersPreviewsTests, DrawnSheetHeightFollowsTheDetents) {
    // The fraction is the share of the 480 point scene that the drawing takes, not the detent's
    // own value: the fraction choice stands for a detent of 0.4 but is drawn at 0.5.
    struct Case {
        const char* detents;
        double fraction;
    };
    // The expected heights are 374.4 for large, 288 for halfAndFull and 240 for fraction.
    for (const Case& c : {Case{"large", 0.78}, Case{"halfAndFull", 0.6}, Case{"fraction", 0.5}}) {
        auto shown = preview(&ContainersDescriptors::sheet, "", {{"detents", V::choice(c.detents)}});
        EXPECT_NEAR(shown->find(ui::byId("drawn-sheet")).frame().height(), 480 * c.fraction, 0.01) << c.detents;
    }
    // Detents that give the drawing no share of their own, such as a fixed height or an empty
    // list, fall back to 0.78, the same share as large.
    PelyxSheetConfiguration fixedHeights;
    fixedHeights.detents = {PelyxSheetDetent::height(300)};
    EXPECT_EQ(drawnSheetFraction(fixedHeights), 0.78);
    fixedHeights.detents = {};
    EXPECT_EQ(drawnSheetFraction(fixedHeights), 0.78);
}

TEST_F(ContainersPreviewsTests, DrawnSheetShowsOnlyTheChromeItsConfigurationAsksFor) {
    auto full = preview(&ContainersDescriptors::sheet);
    EXPECT_TRUE(full->find(ui::bySymbol("xmark")).exists());
    // The search is limited to the drawn sheet because the trigger button outside it is labelled
    // Filters too and would satisfy a wider search.
    EXPECT_TRUE(full->find(ui::byText("Filters").within(ui::byId("drawn-sheet"))).exists());

    auto closeOnly = preview(&ContainersDescriptors::sheet, "", {{"title", V::text("")}});
    EXPECT_TRUE(closeOnly->find(ui::bySymbol("xmark")).exists());

    // With title, close button and indicator gone, no header may leave space behind: the form's
    // first line starts 18 points below the sheet's top, which is plain padding.
    auto bare = preview(&ContainersDescriptors::sheet, "half",
                        {{"title", V::text("")}, {"closeButton", V::bool_(false)}, {"dragIndicator", V::bool_(false)}});
    EXPECT_FALSE(bare->find(ui::bySymbol("xmark")).exists());
    const ui::Rect sheet = bare->find(ui::byId("drawn-sheet")).frame();
    const ui::Rect bedrooms = bare->find(ui::byText("BEDROOMS").within(ui::byId("drawn-sheet"))).frame();
    EXPECT_NEAR(bedrooms.minY() - sheet.minY(), 18, 0.01);
}

// Of the four combinations just one lacks the button: the fraction sheet, drawn 240 points high,
// with accessibility text. The form matters more than the button, so Parking has to be there in
// all four.
TEST_F(ContainersPreviewsTests, ADrawnSheetTooLowForItsApplyButtonShowsTheFormWithoutIt) {
    // Declared as a std::function and not as auto, so that the conditional expression below has
    // the same type on both sides. The empty function there stands for the standard text size.
    const std::function<void(ui::EnvironmentValues&)> largeText = [](ui::EnvironmentValues& environment) {
        environment.set<ui::DynamicTypeSizeKey>(ui::DynamicTypeSize::accessibility2);
    };
    for (const char* detents : {"large", "fraction"}) {
        for (const bool hasLargeText : {false, true}) {
            auto shown =
                preview(&ContainersDescriptors::sheet, "", {{"detents", V::choice(detents)}},
                        {.size = {800, 700},
                         .environment = hasLargeText ? largeText : std::function<void(ui::EnvironmentValues&)>()});
            const auto drawn = ui::byId("drawn-sheet");
            const bool fits = !(hasLargeText && std::string(detents) == "fraction");
            EXPECT_EQ(shown->find(ui::byLabel("Show 24 listings").within(drawn)).exists(), fits)
                << detents << hasLargeText;
            EXPECT_TRUE(shown->find(ui::byLabel("Parking").within(drawn)).exists()) << detents << hasLargeText;
        }
    }
}

// The filters return to their starting values, not to blank ones: Parking goes back to off after
// being switched on, and Pets allowed is on again.
TEST_F(ContainersPreviewsTests, SheetFiltersStartAfreshWhenAValueChanges) {
    auto shown = editableHost(&ContainersDescriptors::sheet, {{"locked", V::bool_(true)}});
    EXPECT_EQ(shown->find(ui::byLabel("Parking")).value(), "off");
    shown->find(ui::byLabel("Parking")).tap();
    shown->find(ui::byLabel("Apply change")).tap();
    EXPECT_EQ(shown->find(ui::byLabel("Parking")).value(), "off");
    EXPECT_EQ(shown->find(ui::byLabel("Pets allowed")).value(), "on");
}

// One set of filter values feeds both the drawing and the real sheet, so a change made in either
// has to show in the other.
TEST_F(ContainersPreviewsTests, FiltersOpensTheRealSheetWhoseFiltersTheDrawnSheetShares) {
    auto shown = preview(&ContainersDescriptors::sheet);
    EXPECT_TRUE(ui::presentedSheets(*shown).empty());
    shown->find(ui::byLabel("Filters")).tap();
    // This is a copy of what was presented at that moment. The checks after the sheet closes ask
    // the host again, because this list would still hold one entry.
    const std::vector<ui::PresentedSheet> sheets = ui::presentedSheets(*shown);
    ASSERT_EQ(sheets.size(), 1U);
    EXPECT_EQ(sheets[0].detents,
              (std::vector<ui::PresentationDetent>{ui::PresentationDetent::medium(), ui::PresentationDetent::large()}));
    EXPECT_EQ(sheets[0].dragIndicator, ui::Visibility::visible);
    EXPECT_FALSE(sheets[0].isInteractiveDismissDisabled);

    // The sheet is modal: only its own form answers. Its apply button closes it, and what was
    // changed there shows in the drawn sheet.
    ASSERT_EQ(shown->count(ui::byLabel("Parking")), 1U);
    shown->find(ui::byLabel("Parking")).tap();
    shown->find(ui::byLabel("Show 24 listings")).tap();
    EXPECT_TRUE(ui::presentedSheets(*shown).empty());
    EXPECT_EQ(shown->find(ui::byLabel("Parking").within(ui::byId("drawn-sheet"))).value(), "on");

    // The drawn sheet's apply button opens it again, with the shared values.
    shown->find(ui::byLabel("Show 24 listings")).tap();
    EXPECT_EQ(shown->find(ui::byLabel("Parking")).value(), "on");
    EXPECT_EQ(ui::presentedSheets(*shown).size(), 1U);
    // An unlocked sheet closes on a dismiss request; the locked variant in the next test stays
    // open after the same call.
    shown->dismissPresentation();
    EXPECT_TRUE(ui::presentedSheets(*shown).empty());
}

TEST_F(ContainersPreviewsTests, LockedSheetRefusesEscape) {
    auto shown = preview(&ContainersDescriptors::sheet, "locked");
    shown->find(ui::byLabel("Filters")).tap();
    // Stops the test when no sheet is open, since the lines below read element 0 and that is
    // undefined for an empty vector.
    ASSERT_EQ(ui::presentedSheets(*shown).size(), 1U);
    EXPECT_TRUE(ui::presentedSheets(*shown)[0].isInteractiveDismissDisabled);
    EXPECT_EQ(
        ui::presentedSheets(*shown)[0].detents,
        (std::vector<ui::PresentationDetent>{ui::PresentationDetent::fraction(0.4), ui::PresentationDetent::large()}));
    shown->dismissPresentation();
    EXPECT_EQ(ui::presentedSheets(*shown).size(), 1U);
}

// --- Popover ------------------------------------------------------------------------------------

TEST_F(ContainersPreviewsTests, TriggerOpensTheRealPopoverAtTheChosenEdge) {
    // Builds the host by hand to begin with the top variant's values and keep a new message
    // waiting behind Apply change.
    const ComponentDescriptor descriptor = ContainersDescriptors::popover();
    auto shown = descriptor_test::host(descriptor_test::editablePreview(descriptor, valuesOf(descriptor, "top"),
                                                                        {{"message", V::text("Water is included.")}}),
                                       {.size = {800, 800}});
    shown->find(ui::byLabel("Price details")).tap();
    ASSERT_EQ(ui::presentedPopovers(*shown).size(), 1U);
    EXPECT_EQ(ui::presentedPopovers(*shown)[0].arrowEdge, ui::Edge::top);
    EXPECT_TRUE(
        shown->find(ui::byText("Heating, internet and parking are included. Taxes are added at checkout.")).exists());
    // The popover is closed before the change is applied, so the next search for the new message
    // can be answered by the drawn bubble alone. Only then is a second popover opened.
    shown->dismissPresentation();
    EXPECT_TRUE(ui::presentedPopovers(*shown).empty());

    // A changed message reaches the drawn bubble and the next popover.
    shown->find(ui::byLabel("Apply change")).tap();
    EXPECT_TRUE(shown->find(ui::byText("Water is included.")).exists());
    shown->find(ui::byLabel("Price details")).tap();
    EXPECT_TRUE(shown->find(ui::byText("Water is included.")).exists());
}

// A bottom arrow puts the bubble above the card. The automatic and trailing choices are laid out
// as top is, from the card's own top.
TEST_F(ContainersPreviewsTests, DrawnBubbleSitsAboveTheCardOnlyWhenItsArrowPointsDown) {
    const std::string bubble = "Inline drawing of the popover";
    for (const char* edge : {"bottom", "top", "automatic", "trailing"}) {
        auto shown = preview(&ContainersDescriptors::popover, "", {{"arrowEdge", V::choice(edge)}});
        const ui::Rect drawn = shown->find(ui::byLabel(bubble)).frame();
        // The eyebrow text gives the card's top, which lies 16 points above it. With the eyebrow
        // at 116 the card starts at 100, so a bubble with a bottom arrow ends at 106 and the
        // others start at 100.
        const ui::Rect eyebrow = shown->find(ui::byText("MONTHLY RENT")).frame();
        // Above the card (whose content starts 16 points down), its arrow 6 points over the
        // card's top; or laid out from the card's top and drawn 58 points lower.
        if (std::string(edge) == "bottom")
            EXPECT_NEAR(drawn.maxY(), eyebrow.minY() - 16 + 6, 0.01) << edge;
        else
            EXPECT_EQ(drawn.minY(), eyebrow.minY() - 16) << edge;
        EXPECT_TRUE(shown->find(ui::byText("Price details").within(ui::byLabel(bubble))).exists()) << edge;
    }
}

// The trigger shows just a symbol, so its label has to carry the meaning: the title when there is
// one, and otherwise Price details.
TEST_F(ContainersPreviewsTests, PopoverTriggerSpeaksTheTitleOrPriceDetails) {
    auto titled = preview(&ContainersDescriptors::popover, "sheet");
    EXPECT_EQ(titled->find(ui::bySymbol("info")).exists(), true);
    EXPECT_TRUE(titled->find(ui::byLabel("Help")).exists());

    auto untitled = preview(&ContainersDescriptors::popover, "", {{"title", V::text("")}});
    EXPECT_TRUE(untitled->find(ui::byLabel("Price details")).exists());
    // The fallback is spoken and not drawn, which is why the search by text must fail where the
    // search by label succeeds.
    EXPECT_FALSE(untitled->find(ui::byText("Price details")).exists());
}

// Needs no host or fixture, only the path. It has a suite name of its own because GoogleTest does
// not allow TEST and TEST_F to share one suite.
TEST(PopoverBubbleTests, ArrowTipSitsThirtyPointsFromTheRightOnTheChosenEdge) {
    const ui::Rect bounds{0, 0, 200, 100};
    const ui::Rect up = popoverBubble(ui::Edge::top, 30).path(bounds).boundingRect();
    EXPECT_NEAR(up.minY(), 0.25, 0.01);  // the curve's control point dips half a point above the tip
    EXPECT_EQ(up.maxY(), 100);
    const ui::Rect down = popoverBubble(ui::Edge::bottom, 30).path(bounds).boundingRect();
    EXPECT_EQ(down.minY(), 0);
    EXPECT_NEAR(down.maxY(), 99.75, 0.01);
    // In bounds 200 wide, 30 points from the right is x = 170. At y = 5 that point lies inside the
    // arrow, while x = 100 at the same height is outside, because the bubble's body starts below
    // the arrow. For the bottom edge the picture is mirrored, so the arrow is probed at y = 95.
    EXPECT_TRUE(popoverBubble(ui::Edge::top, 30).path(bounds).contains({170, 5}));
    EXPECT_FALSE(popoverBubble(ui::Edge::top, 30).path(bounds).contains({100, 5}));
    EXPECT_TRUE(popoverBubble(ui::Edge::bottom, 30).path(bounds).contains({170, 95}));
}

// --- Accordion ----------------------------------------------------------------------------------

TEST_F(ContainersPreviewsTests, AccordionShowsTheChosenSectionsWithTheFirstOpen) {
    // A number of 2 keeps the first two sample sections, so Payment must be missing.
    auto shown = preview(&ContainersDescriptors::accordion, "", {{"sections", V::number(2)}});
    EXPECT_TRUE(shown->find(ui::byLabel("Delivery")).exists());
    EXPECT_TRUE(shown->find(ui::byLabel("Returns")).exists());
    EXPECT_FALSE(shown->find(ui::byLabel("Payment")).exists());
    // The expected answer comes from the same function that holds the sample texts, so rewording
    // an answer does not break the test.
    const std::string deliveryAnswer = ContainersDescriptors::accordionSampleAnswer("delivery");
    EXPECT_TRUE(shown->find(ui::byText(deliveryAnswer)).exists());
    EXPECT_TRUE(shown->find(ui::bySymbol("shippingbox.fill")).exists());

    auto collapsed = preview(&ContainersDescriptors::accordion, "collapsed");
    EXPECT_FALSE(collapsed->find(ui::byText(deliveryAnswer)).exists());
    // An id that matches no section gives an empty answer and not an error.
    EXPECT_EQ(ContainersDescriptors::accordionSampleAnswer("unknown"), "");
}

// The default mode lets several sections be open, so opening Returns leaves Delivery open.
// Applying single mode closes Returns and opens the first section again, and from then on opening
// Returns closes Delivery.
TEST_F(ContainersPreviewsTests, AccordionOpensAsAPersonClicksAndStartsAfreshOnAnyChange) {
    const std::string returnsAnswer = ContainersDescriptors::accordionSampleAnswer("returns");
    const std::string deliveryAnswer = ContainersDescriptors::accordionSampleAnswer("delivery");
    auto shown = editableHost(&ContainersDescriptors::accordion, {{"mode", V::choice("single")}});
    shown->find(ui::byLabel("Returns")).tap();
    EXPECT_TRUE(shown->find(ui::byText(returnsAnswer)).exists());
    EXPECT_TRUE(shown->find(ui::byText(deliveryAnswer)).exists());

    // One section at a time from now on, starting again from the first.
    shown->find(ui::byLabel("Apply change")).tap();
    EXPECT_FALSE(shown->find(ui::byText(returnsAnswer)).exists());
    EXPECT_TRUE(shown->find(ui::byText(deliveryAnswer)).exists());
    shown->find(ui::byLabel("Returns")).tap();
    EXPECT_TRUE(shown->find(ui::byText(returnsAnswer)).exists());
    EXPECT_FALSE(shown->find(ui::byText(deliveryAnswer)).exists());
}

// Builds the same preview twice from default values, with isBare as the one difference, and
// compares the layout dumps. A preview that dropped its surrounding scene in the bare playground
// would give a different dump. The accordion is not among the builders listed here.
TEST_F(ContainersPreviewsTests, ContainerPreviewsKeepTheirSceneInTheBarePlayground) {
    for (const DescriptorBuilder builder : {&ContainersDescriptors::card, &ContainersDescriptors::panel,
                                            &ContainersDescriptors::sheet, &ContainersDescriptors::popover}) {
        const ComponentDescriptor descriptor = builder();
        auto framed = descriptor_test::host(descriptor.makePreview()(descriptor.defaultValues()), {.size = {800, 700}});
        auto bare = descriptor_test::host(descriptor.makePreview()(descriptor.defaultValues()),
                                          {.size = {800, 700}, .isBare = true});
        EXPECT_EQ(framed->dumpLayout(), bare->dumpLayout()) << descriptor.id();
    }
}

// Titles double as lookup keys, so the English text must equal the title itself. For French it is
// enough that a text exists; its wording is not checked.
TEST(AccordionSampleSectionsTests, TitlesHaveEnglishAndFrenchTexts) {
    for (const AccordionSampleSection& section : ContainersDescriptors::accordionSampleSections()) {
        EXPECT_EQ(StudioL10n::text(section.title, "en", "FieldsContainers"), section.title);
        EXPECT_TRUE(StudioL10n::text(section.title, "fr", "FieldsContainers").has_value()) << section.title;
    }
}

}  // namespace

}  // namespace containers_previews_tests
