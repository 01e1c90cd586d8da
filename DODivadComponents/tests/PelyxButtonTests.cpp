/*
 * Hosts single text buttons and checks what they draw, what they tell accessibility and when they
 * run their action. `Clicks` hands a button a callback and keeps the count that the test reads
 * afterwards. Several other tests compare one property, such as height, width or symbol position,
 * between two or more settings.
 */
#include "DODivadComponents/PelyxButton.h"

#include <gtest/gtest.h>

#include "DODivadCore/PelyxL10n.h"
#include "DODivadTesting/KitTestHost.h"
#include "Platform/UI/UI.h"

namespace {

using kit_test::Conditions;

// The counter is shared by pointer, so copies of the callback add to one count, and the callback
// may outlive the `Clicks` that made it.
struct Clicks {
    std::shared_ptr<int> count = std::make_shared<int>(0);
    std::function<void()> action() const {
        return [count = count] { ++*count; };
    }
};

std::size_t spinnerArcs(ui::TestHost& host) {
    // The glass bezel draws no strokes: the only one is the spinner's arc.
    return host.displayList().all<ui::display::StrokePath>().size();
}

TEST(PelyxButton, LoadingShowsASpinnerInPlaceOfTheSymbolAndBlocksClicks) {
    Clicks clicks;
    const auto loading =
        kit_test::host(PelyxButton("Save", clicks.action(), {.systemImage = "checkmark", .isLoading = true}));
    EXPECT_EQ(loading->count(ui::bySymbol("checkmark")), 0u);
    EXPECT_EQ(spinnerArcs(*loading), 1u);
    const ui::TestElement button = loading->find(ui::byRole(ui::AccessibilityRole::button));
    EXPECT_EQ(button.label(), "Save");
    EXPECT_EQ(button.value(), PelyxL10n::string(PelyxL10n::Key::loading));
    EXPECT_FALSE(button.isEnabled());
    // The tap is sent although the button is disabled; the count below shows that it is dropped.
    button.tap();
    EXPECT_EQ(*clicks.count, 0);

    // The same `clicks` serves the idle button, so the final count of 1 also shows that the
    // loading button's tap added nothing.
    const auto idle = kit_test::host(PelyxButton("Save", clicks.action(), {.systemImage = "checkmark"}));
    EXPECT_EQ(idle->count(ui::bySymbol("checkmark")), 1u);
    EXPECT_EQ(spinnerArcs(*idle), 0u);
    EXPECT_EQ(idle->find(ui::byRole(ui::AccessibilityRole::button)).value(), "");
    idle->find(ui::byLabel("Save")).tap();
    EXPECT_EQ(*clicks.count, 1);
}

TEST(PelyxButton, CallersDisabledStateBlocksClicks) {
    Clicks clicks;
    const auto shown = kit_test::host(PelyxButton("Save", clicks.action()).disabled(true));
    shown->find(ui::byLabel("Save")).tap();
    EXPECT_EQ(*clicks.count, 0);
    EXPECT_FALSE(shown->find(ui::byLabel("Save")).isEnabled());
}

TEST(PelyxButton, KeyTitlesAreLookedUpAndStringTitlesShownVerbatim) {
    // A looked-up title reads inline Markdown; a verbatim one shows its asterisks.
    const auto keyed = kit_test::host(PelyxButton(ui::LocalizedStringKey{"*Save*"}, [] {}));
    EXPECT_TRUE(keyed->find(ui::byText("Save")).exists());
    // The characters are the same as above; the argument's type alone selects the verbatim form.
    const auto verbatim = kit_test::host(PelyxButton(std::string("*Save*"), [] {}));
    EXPECT_TRUE(verbatim->find(ui::byText("*Save*")).exists());
}

TEST(PelyxButton, LongTitleStaysOnOneLine) {
    // The title has 46 characters, about 299 points at 6.5 each, so it cannot fit the 160-point
    // frame below; wrapping would make the text taller than one line.
    const std::string title = "Export every selected layer as a separate file";
    const auto shown =
        kit_test::host(PelyxButton(title, [] {}, {.systemImage = "square.and.arrow.up"}).frame(160, std::nullopt));
    const ui::TestElement text = shown->find(ui::byRole(ui::AccessibilityRole::button));
    // The spoken label keeps the whole title however little of it fits.
    EXPECT_EQ(text.label(), title);
    // One line of 13-point body text.
    EXPECT_NEAR(shown->find(ui::byText(title)).frame().height(), 15.6, 0.01);
}

TEST(PelyxButton, LargerSizesAreTaller) {
    // Returns a plain number, so the temporary host may go away at the end of the statement.
    const auto height = [](PelyxControlSize size) {
        return kit_test::host(PelyxButton("Go", [] {}, {.size = size}))->find(ui::byLabel("Go")).frame().height();
    };
    EXPECT_LT(height(PelyxControlSize::small), height(PelyxControlSize::regular));
    EXPECT_LT(height(PelyxControlSize::regular), height(PelyxControlSize::large));
}

TEST(PelyxButton, ProminentDestructiveIsFilledWithTheDestructiveColour) {
    // The pale colour forces the label to change: white on it reaches about 1.5:1, the near-black
    // expected below about 13:1. The light palette is the one to set, since the tint is checked in
    // the light scheme.
    PelyxTheme theme("warm", "Warm");
    theme.light.set(PelyxColorToken::destructive, PelyxRGBA::fromRgb(0xFFC2C2));
    const auto shown = kit_test::host(
        PelyxButton("Delete", [] {}, {.variant = PelyxButtonVariant::prominent, .role = ui::ButtonRole::destructive}),
        {.theme = theme});
    const auto glass = shown->displayList().all<ui::display::GlassRegion>();
    ASSERT_EQ(glass.size(), 1u);
    EXPECT_EQ(glass.front()->tint, ui::Color::fromHex(0xFFC2C2).resolve(ui::ColorScheme::light));
    // White reads at less than 2.5:1 on the pale fill.
    EXPECT_EQ(shown->find(ui::byText("Delete")).foregroundColor(), (ui::ResolvedColor{0.043f, 0.043f, 0.059f, 1}));
}

TEST(PelyxButton, SymbolLeadsTheTitleInBothDirections) {
    for (const auto direction : {ui::LayoutDirection::leftToRight, ui::LayoutDirection::rightToLeft}) {
        const auto shown =
            kit_test::host(PelyxButton("Save", [] {}, {.systemImage = "checkmark"}), {.layoutDirection = direction});
        const double symbolX = shown->find(ui::bySymbol("checkmark")).frame().midX();
        const double titleX = shown->find(ui::byText("Save")).frame().midX();
        // One comparison covers both directions: left to right the symbol must have the smaller x,
        // right to left it must not.
        EXPECT_EQ(symbolX < titleX, direction == ui::LayoutDirection::leftToRight);
    }
}

TEST(PelyxButton, GrowsWithTheTextSize) {
    const auto width = [](ui::DynamicTypeSize size) {
        return kit_test::host(PelyxButton("Save", [] {}), {.textSize = size})
            ->find(ui::byLabel("Save"))
            .frame()
            .width();
    };
    // A button of fixed width would give two equal numbers and fail this strict comparison.
    EXPECT_LT(width(ui::DynamicTypeSize::large), width(ui::DynamicTypeSize::accessibility3));
}

}  // namespace
