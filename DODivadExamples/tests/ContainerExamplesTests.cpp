// The accordion, card, panel, popover and sheet examples, driven as a person would: opening
// questions one at a time or several, tapping cards, closing, reopening and resizing the
// panel, opening popovers at regular and compact widths, and filling in and dismissing the
// sheets; and for every screen its pictures, a walk over its controls and the rule that a
// screen made anew starts afresh.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DODivadCore/PelyxL10n.h"
#include "DODivadExamples/PelyxAccordionExample.h"
#include "DODivadExamples/PelyxCardExample.h"
#include "DODivadExamples/PelyxPanelExample.h"
#include "DODivadExamples/PelyxPopoverExample.h"
#include "DODivadExamples/PelyxSheetExample.h"
#include "DODivadExamples/tests/support/ExampleTestSupport.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/EnvironmentKeys.h"
#include "Platform/UI/Testing/PresentationTesting.h"
#include "Platform/UI/Text.h"

namespace {

using namespace std::chrono_literals;

// --- Accordion -----------------------------------------------------------------------------

const std::string delivery = "How long does delivery take?";
const std::string returns = "Can I return an item?";
// This question and its answer put accents, an emoji, Japanese and right-to-left Arabic in one
// section, so any loss or splitting of multi-byte text shows up as a plain string mismatch.
const std::string unicodeQuestion = "Les accents et les émojis passent-ils ? 🎉";
const std::string unicodeAnswer =
    "Oui : « é », « ñ », « 日本語 » et le texte de droite à gauche (مرحبا) s'affichent sans casser la mise en page.";
// The order matters: openSections walks this list and the tests compare its result with ordered
// vectors. It must also stay below the three strings, since globals of one source file are
// initialised from top to bottom and it copies them.
const std::vector<std::string> questions{delivery, returns, unicodeQuestion};

// The caption is matched as a whole text, so openCaption(1) looks for "1 open" with no plural form
// to handle.
std::string openCaption(int count) { return std::to_string(count) + " open"; }

// The questions whose sections are drawn open, in order.
std::vector<std::string> openSections(ui::TestHost& host) {
    std::vector<std::string> open;
    // A section counts as open when the element labelled with its question has the value
    // "expanded"; with any other value it is left out. The result follows the order of
    // `questions`, not the order of the taps, so a test that opens several sections can compare
    // against a fixed list.
    for (const std::string& question : questions)
        if (host.find(ui::byLabel(question)).value() == "expanded") open.push_back(question);
    return open;
}

// Taps the header, then lets one second of host time pass, so that callers read the section after
// the change has had time to settle. The same call opens a closed section and closes an open one,
// so the caller has to know the state beforehand.
void toggleSection(ui::TestHost& host, const std::string& question) {
    host.find(ui::byLabel(question)).tap();
    host.advance(1s);
}

// Single mode means at most one open section, not exactly one. Delivery starts open; opening the
// returns question closes it and takes its answer off the screen, keeping the count at 1; a second
// tap on the returns question leaves nothing open and the count at 0.
TEST(AccordionExample, SingleModeKeepsOneQuestionOpen) {
    auto host = example_test::host(PelyxAccordionExample());
    EXPECT_EQ(host->find(ui::byLabel("One section at a time")).value(), "on");
    EXPECT_EQ(openSections(*host), std::vector<std::string>{delivery});
    EXPECT_TRUE(host->find(ui::byText("Two to four working days for this sample shop.")).exists());
    EXPECT_TRUE(host->find(ui::byText(openCaption(1))).exists());

    toggleSection(*host, returns);
    EXPECT_EQ(openSections(*host), std::vector<std::string>{returns});
    EXPECT_TRUE(host->find(ui::byText("Yes, within 30 days, in its original packaging.")).exists());
    EXPECT_FALSE(host->find(ui::byText("Two to four working days for this sample shop.")).exists());
    EXPECT_TRUE(host->find(ui::byText(openCaption(1))).exists());

    toggleSection(*host, returns);
    EXPECT_TRUE(openSections(*host).empty());
    EXPECT_TRUE(host->find(ui::byText(openCaption(0))).exists());
}

// The caption counts the stored open sections, while openSections reads what is drawn, and this
// test follows the two as they part and meet again. Delivery is open from the start, so with the
// single mode off two more taps make 3.
TEST(AccordionExample, SeveralModeCountsEveryOpenSectionAndSwitchingBackRewritesNothing) {
    auto host = example_test::host(PelyxAccordionExample());
    host->find(ui::byLabel("One section at a time")).tap();
    toggleSection(*host, returns);
    toggleSection(*host, unicodeQuestion);
    EXPECT_EQ(openSections(*host), questions);
    EXPECT_TRUE(host->find(ui::byText(openCaption(3))).exists());

    // Back in single mode the accordion draws only the first open section, while the count
    // still includes every section left open until the next change.
    host->find(ui::byLabel("One section at a time")).tap();
    // The mode switch is tapped directly rather than through toggleSection, so the time to settle
    // has to be given here.
    host->advance(1s);
    EXPECT_EQ(openSections(*host), std::vector<std::string>{delivery});
    EXPECT_TRUE(host->find(ui::byText(openCaption(3))).exists());
    // The first change made in single mode replaces the whole stored set: three stored sections
    // become just the tapped one, and the drawn section and the count agree again.
    toggleSection(*host, unicodeQuestion);
    EXPECT_EQ(openSections(*host), std::vector<std::string>{unicodeQuestion});
    EXPECT_TRUE(host->find(ui::byText(openCaption(1))).exists());

    // With several sections allowed again, closing the one open question must give 0. Had the
    // delivery or returns section only been hidden in single mode, it would come back here and the
    // count would be higher.
    host->find(ui::byLabel("One section at a time")).tap();
    toggleSection(*host, unicodeQuestion);
    EXPECT_TRUE(host->find(ui::byText(openCaption(0))).exists());
}

TEST(AccordionExample, TheQuestionInSeveralScriptsIsShownIntactInEitherDirection) {
    for (const auto direction : {ui::LayoutDirection::leftToRight, ui::LayoutDirection::rightToLeft}) {
        auto host =
            example_test::host(PelyxAccordionExample(), {.environment = [direction](ui::EnvironmentValues& values) {
                                   values.set<ui::LayoutDirectionKey>(direction);
                               }});
        // The section starts closed, because only delivery is open on a new screen, so this tap
        // opens it and brings its answer onto the screen.
        toggleSection(*host, unicodeQuestion);
        EXPECT_EQ(host->find(ui::byText(unicodeQuestion)).text(), unicodeQuestion);
        EXPECT_EQ(host->find(ui::byText(unicodeAnswer)).text(), unicodeAnswer);
        // Matching text alone would not show that the answer was laid out; a width above zero
        // shows that it takes up room in this direction too.
        EXPECT_GT(host->find(ui::byText(unicodeAnswer)).frame().width(), 0);
    }
}

// --- Card ----------------------------------------------------------------------------------

std::string openedCaption(int count) { return "Opened " + std::to_string(count) + " times"; }

// Counts taps through the caption the screen draws. Taps on texts of the first three cards must
// leave it at "Opened 0 times"; then one tap on the floating card gives 1, and two more, with no
// check in between, give 3.
TEST(CardExample, OnlyTheFloatingCardTakesTapsAndCountsThem) {
    auto host = example_test::host(PelyxCardExample(), {.size = {700, 900}});
    EXPECT_TRUE(host->find(ui::byText(openedCaption(0))).exists());
    for (const char* text : {"Monthly rent", "1,450 $", "Fictitious data", "Loft on the canal"}) {
        // The text must be there before it is tapped, and the assertion ends the test otherwise: a
        // count that stayed at zero would mean nothing if there had been nothing to tap.
        ASSERT_TRUE(host->find(ui::byText(text)).exists()) << text;
        host->find(ui::byText(text)).tap();
    }
    EXPECT_TRUE(host->find(ui::byText(openedCaption(0))).exists()) << "the first three cards are not buttons";

    const auto nearby = host->find(ui::byText("3 listings nearby"));
    nearby.tap();
    EXPECT_TRUE(host->find(ui::byText(openedCaption(1))).exists());
    nearby.tap();
    nearby.tap();
    EXPECT_TRUE(host->find(ui::byText(openedCaption(3))).exists());
}

TEST(CardExample, TheMediaIsSilentAndTheFloatingCardAnnouncesItsHint) {
    auto host = example_test::host(PelyxCardExample(), {.size = {700, 900}});
    // Exactly one button is required first, because the lookups by role below name no particular
    // button and depend on there being just this one.
    ASSERT_EQ(host->count(ui::byRole(ui::AccessibilityRole::button)), 1u);
    EXPECT_EQ(host->find(ui::byRole(ui::AccessibilityRole::button)).hint(), "Opens the list");
    EXPECT_TRUE(
        host->find(ui::bySymbol("mappin.and.ellipse").within(ui::byRole(ui::AccessibilityRole::button))).exists());
    // The symbol is hidden from the screen reader while the title of the same card stays readable,
    // so the picture adds no noise and no information is lost.
    EXPECT_TRUE(host->find(ui::bySymbol("building.2")).isHiddenFromAccessibility());
    EXPECT_FALSE(host->find(ui::byText("Loft on the canal")).isHiddenFromAccessibility());
    EXPECT_TRUE(host->find(ui::bySymbol("text.alignleft")).exists());
    EXPECT_TRUE(host->find(ui::bySymbol("calendar")).exists());

    // The cards follow one another down the screen.
    double previous = -1;
    for (const char* text : {"Monthly rent", "About this place", "Loft on the canal", "3 listings nearby"}) {
        const double y = host->find(ui::byText(text)).frame().minY();
        // Starting from -1 lets the first card sit at the very top, at 0. After that the
        // comparison is strict, so two cards side by side at the same height would fail as well as
        // cards out of order.
        EXPECT_GT(y, previous) << text;
        previous = y;
    }
}

// --- Panel ---------------------------------------------------------------------------------

ui::TestElement resizeHandle(ui::TestHost& host) {
    // The handle is looked up anew on each call by its localised label, so the tests can go on
    // using this helper after the panel has been closed, shown again or resized.
    return host.find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::resizePanel)));
}

// Builds the value the resize handle is expected to announce, width before height, through the
// same localisation key rather than a fixed English sentence, so a change of wording does not
// break the size checks.
std::string panelSize(long long width, long long height) {
    return PelyxL10n::format(PelyxL10n::Key::panelSize, {width, height});
}

// The switches and the size have to outlive the panel's own views. The drag takes 300 by 220 to
// 340 by 250, closing removes the switches and the handle from the screen, and showing the layers
// brings back both the changed Traffic switch and the new size. The "Show layers" button is there
// just while the panel is closed.
TEST(PanelExample, ClosingAndShowingTheLayersKeepsTheirSwitchesAndSize) {
    auto host = example_test::host(PelyxPanelExample());
    EXPECT_EQ(host->find(ui::byLabel("Transit")).value(), "on");
    EXPECT_EQ(host->find(ui::byLabel("Traffic")).value(), "off");
    EXPECT_EQ(resizeHandle(*host).value(), panelSize(300, 220));
    EXPECT_FALSE(host->find(ui::byLabel("Show layers")).exists());

    host->find(ui::byLabel("Traffic")).tap();
    resizeHandle(*host).drag({40, 30});
    EXPECT_EQ(resizeHandle(*host).value(), panelSize(340, 250));
    host->find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::close))).tap();
    EXPECT_FALSE(host->find(ui::byLabel("Transit")).exists());
    EXPECT_FALSE(resizeHandle(*host).exists());

    host->find(ui::byLabel("Show layers")).tap();
    EXPECT_FALSE(host->find(ui::byLabel("Show layers")).exists());
    EXPECT_EQ(host->find(ui::byLabel("Transit")).value(), "on");
    EXPECT_EQ(host->find(ui::byLabel("Traffic")).value(), "on");
    EXPECT_EQ(resizeHandle(*host).value(), panelSize(340, 250));
}

// Both drags overshoot on purpose. From 300 by 220, adding 400 each way would give 700 by 620 and
// stops at 480 by 360; taking 600 from that would go below zero and stops at 240 by 180. The 900
// by 700 window has room for the largest panel.
TEST(PanelExample, ResizingStaysWithinTheLimits) {
    auto host = example_test::host(PelyxPanelExample(), {.size = {900, 700}});
    resizeHandle(*host).drag({400, 400});
    EXPECT_EQ(resizeHandle(*host).value(), panelSize(480, 360));
    // The announced value and the drawn frame are checked separately, as either could be limited
    // without the other. The extra parentheses are needed: the preprocessor would otherwise split
    // the macro's arguments at the comma inside the braces.
    EXPECT_EQ(host->find(ui::byLabel("Layers")).frame().size, (ui::Size{480, 360}));
    resizeHandle(*host).drag({-600, -600});
    EXPECT_EQ(resizeHandle(*host).value(), panelSize(240, 180));
    EXPECT_EQ(host->find(ui::byLabel("Layers")).frame().size, (ui::Size{240, 180}));
}

// --- Popover -------------------------------------------------------------------------------

void onCompactWidth(ui::EnvironmentValues& values) {
    // The size class is set directly in the environment, so the compact behaviour does not depend
    // on the host deriving it from the window's width.
    values.set<ui::HorizontalSizeClassKey>(ui::UserInterfaceSizeClass::compact);
}

TEST(PopoverExample, EachPopoverOpensAndClosesOnItsOwn) {
    auto host = example_test::host(PelyxPopoverExample());
    host->find(ui::byLabel("Price details")).tap();
    // This result describes the popover while it is open. After each dismissal the test asks the
    // host again instead of reusing the variable, which would still hold the earlier answer.
    auto popovers = ui::presentedPopovers(*host);
    ASSERT_EQ(popovers.size(), 1u);
    EXPECT_EQ(popovers[0].arrowEdge, ui::Edge::top);
    EXPECT_TRUE(host->find(ui::byText("Sample price, taxes included.")).exists());
    EXPECT_GE(popovers[0].frame.width(), 220);
    host->dismissPresentation();
    EXPECT_TRUE(ui::presentedPopovers(*host).empty());

    host->find(ui::byLabel("Help")).tap();
    ASSERT_EQ(ui::presentedPopovers(*host).size(), 1u);
    EXPECT_TRUE(
        host->find(ui::byText("On a compact width this popover becomes a sheet with a close button.")).exists());
    EXPECT_FALSE(host->find(ui::byText("Sample price, taxes included.")).exists());
    host->dismissPresentation();
    EXPECT_TRUE(ui::presentedPopovers(*host).empty());

    // Each flag went back to false: both open again.
    host->find(ui::byLabel("Price details")).tap();
    EXPECT_TRUE(host->find(ui::byText("Sample price, taxes included.")).exists());
    host->dismissPresentation();
    host->find(ui::byLabel("Help")).tap();
    EXPECT_TRUE(
        host->find(ui::byText("On a compact width this popover becomes a sheet with a close button.")).exists());
}

// Which list holds the presentation tells how it was adapted: the price details remain in the
// popover list, while the help leaves that list and appears among the sheets. The help is then
// dismissed and opened again, so the sheet form too has to reset what presents it.
TEST(PopoverExample, AtACompactWidthOnlyTheHelpBecomesASheet) {
    auto host = example_test::host(PelyxPopoverExample(), {.size = {420, 600}, .environment = onCompactWidth});
    host->find(ui::byLabel("Price details")).tap();
    EXPECT_EQ(ui::presentedPopovers(*host).size(), 1u);
    EXPECT_TRUE(ui::presentedSheets(*host).empty());
    host->dismissPresentation();

    host->find(ui::byLabel("Help")).tap();
    EXPECT_TRUE(ui::presentedPopovers(*host).empty());
    ASSERT_EQ(ui::presentedSheets(*host).size(), 1u);
    EXPECT_TRUE(host->find(ui::byText("Help")).exists());
    host->dismissPresentation();
    EXPECT_TRUE(ui::presentedSheets(*host).empty());
    host->find(ui::byLabel("Help")).tap();
    EXPECT_EQ(ui::presentedSheets(*host).size(), 1u);
}

// --- Sheet ---------------------------------------------------------------------------------

const std::string termsText = "Sample terms. This sheet cannot be swiped away: the close button is the way out.";

ui::TestElement closeButton(ui::TestHost& host) {
    return host.find(ui::byLabel(PelyxL10n::string(PelyxL10n::Key::close)));
}

TEST(SheetExample, TheFiltersOfferTwoHeightsAndCanBeDismissed) {
    auto host = example_test::host(PelyxSheetExample());
    host->find(ui::byLabel("Filters")).tap();
    auto sheets = ui::presentedSheets(*host);
    ASSERT_EQ(sheets.size(), 1u);
    // The comparison covers the order of the heights as well as their values. The vector stands in
    // its own parentheses because the commas within its braces would otherwise be read as
    // separating macro arguments.
    EXPECT_EQ(sheets[0].detents, (std::vector{ui::PresentationDetent::medium(), ui::PresentationDetent::large()}));
    EXPECT_EQ(sheets[0].dragIndicator, ui::Visibility::visible);
    EXPECT_FALSE(sheets[0].isInteractiveDismissDisabled);
    EXPECT_TRUE(closeButton(*host).exists());
    host->dismissPresentation();
    EXPECT_TRUE(ui::presentedSheets(*host).empty());
}

// Dismissal is tried both ways. The host's dismissal must leave the one sheet in place, then the
// close button must remove it. Opening the terms once more shows that closing from inside the
// sheet also reset the state that presents it.
TEST(SheetExample, TheTermsOnlyLeaveThroughTheirCloseButton) {
    auto host = example_test::host(PelyxSheetExample());
    host->find(ui::byLabel("Terms of use")).tap();
    auto sheets = ui::presentedSheets(*host);
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0].detents, (std::vector{ui::PresentationDetent::fraction(0.4), ui::PresentationDetent::large()}));
    EXPECT_TRUE(sheets[0].isInteractiveDismissDisabled);
    EXPECT_TRUE(host->find(ui::byText(termsText)).exists());

    host->dismissPresentation();
    EXPECT_EQ(ui::presentedSheets(*host).size(), 1u) << "cannot be swiped away";
    closeButton(*host).tap();
    EXPECT_TRUE(ui::presentedSheets(*host).empty());
    EXPECT_FALSE(host->find(ui::byText(termsText)).exists());
    host->find(ui::byLabel("Terms of use")).tap();
    EXPECT_TRUE(host->find(ui::byText(termsText)).exists());
}

// The entries must belong to something that outlives the sheet. The fields are gone once it
// closes, so "loft" and the switched-off "Only available" read after reopening come from state
// kept outside the sheet's content.
TEST(SheetExample, WhatIsEnteredInTheFiltersIsThereAgainWhenTheyReopen) {
    auto host = example_test::host(PelyxSheetExample());
    host->find(ui::byLabel("Filters")).tap();
    EXPECT_EQ(host->find(ui::byLabel("Keyword")).value(), "");
    EXPECT_EQ(host->find(ui::byLabel("Only available")).value(), "on");
    host->find(ui::byLabel("Keyword")).typeText("loft");
    host->find(ui::byLabel("Only available")).tap();
    closeButton(*host).tap();
    EXPECT_FALSE(host->find(ui::byLabel("Keyword")).exists());

    host->find(ui::byLabel("Filters")).tap();
    EXPECT_EQ(host->find(ui::byLabel("Keyword")).value(), "loft");
    EXPECT_EQ(host->find(ui::byLabel("Only available")).value(), "off");
}

// --- Every screen of the family ------------------------------------------------------------

struct ContainerScreenCase {
    // The name serves three uses: it labels the screenshots, the walk over the controls and the
    // generated test name.
    std::string name;
    // Each call builds a new screen. The fresh-start check takes this function itself rather than
    // a finished view, so that it can make the screen more than once.
    std::function<ui::View()> make;
    ui::Size size;
    // Changes what the screen shows, as a person would.
    std::function<void(ui::TestHost&)> act;
    // What the screen shows that the act changes.
    std::function<std::string(ui::TestHost&)> read;
    // Brings the screen to the state its pictures show.
    std::function<void(ui::TestHost&)> prepare;
};

// GoogleTest finds this overload through the namespace of the parameter's type, so it has to stay
// beside the struct. Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const ContainerScreenCase& c, std::ostream* out) { *out << c.name; }

// The screen as a window shows it: the whole window in its background colour.
ui::View inWindow(const ui::View& screen) {
    // The order of the two calls matters: the frame first grows to the window's full size and the
    // background then fills that frame. The other way round, just the area of the screen itself
    // would be coloured.
    return screen.frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity}).background(ui::Color::windowBackground);
}

class ContainerScreensTest : public testing::TestWithParam<ContainerScreenCase> {};

// The check means something only if `act` changes what `read` returns. For the accordion, opening
// the returns question closes delivery, whose value is read; for the card, the number of "Opened 0
// times" captions goes from 1 to 0.
TEST_P(ContainerScreensTest, ScreensShareNoStateAndStartOverWhenShownAgain) {
    const ContainerScreenCase& c = GetParam();
    example_test::expectStartsAfresh(c.make, {.act = c.act, .read = c.read}, {.size = c.size});
}

TEST_P(ContainerScreensTest, WithstandsEveryControlPressedInTurn) {
    const ContainerScreenCase& c = GetParam();
    example_test::walk(c.make(), {.name = c.name, .host = {.size = c.size}});
}

TEST_P(ContainerScreensTest, DrawsInLightAndDark) {
    const ContainerScreenCase& c = GetParam();
    example_test::screenshots(inWindow(c.make()), c.name, {.size = c.size}, [&c](ui::TestHost& host) {
        // The card and panel cases leave `prepare` empty, and calling an empty std::function
        // throws, hence the test before the call. Those two screens are pictured just as they
        // open.
        if (c.prepare) {
            c.prepare(host);
            host.advance(1s);
        }
    });
}

// The cases are filled in by position: name, factory, window size, act, read, prepare. The act and
// read functions have compatible shapes to the eye, so keep that order when adding a screen; a
// trailing pair of empty braces means no preparation.
INSTANTIATE_TEST_SUITE_P(
    Screens, ContainerScreensTest,
    testing::Values(
        ContainerScreenCase{"accordion",
                            [] { return ui::View(PelyxAccordionExample()); },
                            {560, 520},
                            [](ui::TestHost& host) { host.find(ui::byLabel(returns)).tap(); },
                            [](ui::TestHost& host) { return host.find(ui::byLabel(delivery)).value(); },
                            [](ui::TestHost& host) { host.find(ui::byLabel(unicodeQuestion)).tap(); }},
        ContainerScreenCase{"card",
                            [] { return ui::View(PelyxCardExample()); },
                            {560, 640},
                            [](ui::TestHost& host) { host.find(ui::byText("3 listings nearby")).tap(); },
                            [](ui::TestHost& host) { return std::to_string(host.count(ui::byText(openedCaption(0)))); },
                            {}},
        ContainerScreenCase{"panel",
                            [] { return ui::View(PelyxPanelExample()); },
                            {600, 440},
                            [](ui::TestHost& host) {
                                // Takes the panel from 300 by 220 to 330 by 250, inside its
                                // limits, so the value read from the handle does change.
                                resizeHandle(host).drag({30, 30});
                            },
                            [](ui::TestHost& host) { return resizeHandle(host).value(); },
                            {}},
        ContainerScreenCase{"popover",
                            [] { return ui::View(PelyxPopoverExample()); },
                            {520, 320},
                            [](ui::TestHost& host) { host.find(ui::byLabel("Price details")).tap(); },
                            [](ui::TestHost& host) { return std::to_string(ui::presentedPopovers(host).size()); },
                            [](ui::TestHost& host) { host.find(ui::byLabel("Price details")).tap(); }},
        ContainerScreenCase{"sheet",
                            [] { return ui::View(PelyxSheetExample()); },
                            {560, 600},
                            [](ui::TestHost& host) { host.find(ui::byLabel("Filters")).tap(); },
                            [](ui::TestHost& host) { return std::to_string(ui::presentedSheets(host).size()); },
                            [](ui::TestHost& host) { host.find(ui::byLabel("Filters")).tap(); }}),
    [](const testing::TestParamInfo<ContainerScreenCase>& info) {
        // GoogleTest accepts just letters, digits and underscores in a parameter name, so hyphens,
        // which are fine in a picture's name, are removed from a copy. The five names above pass
        // through unchanged.
        std::string name = info.param.name;
        std::erase(name, '-');
        return name;
    });

// Stands apart from the parameterised cases because they carry no environment. It opens the same
// question as the accordion case, so the two sets of pictures differ in layout direction alone.
TEST(ContainerExampleScreenshots, TheAccordionRightToLeft) {
    example_test::screenshots(inWindow(PelyxAccordionExample()), "accordion-rtl",
                              {.size = {560, 520},
                               .environment =
                                   [](ui::EnvironmentValues& values) {
                                       values.set<ui::LayoutDirectionKey>(ui::LayoutDirection::rightToLeft);
                                   }},
                              [](ui::TestHost& host) {
                                  host.find(ui::byLabel(unicodeQuestion)).tap();
                                  host.advance(1s);
                              });
}

}  // namespace
