/*
 * Hosts a split button in a test window and checks its two halves: the title, which runs the
 * primary action, and the indicator, which opens a menu. Taps are recorded by name in a shared
 * counter, so a test can tell which action ran and which did not. The later tests read colours,
 * glass tints and frames from the hosted result under chosen themes and widths.
 */
#include "DODivadComponents/PelyxSplitButton.h"

#include <map>

#include <gtest/gtest.h>

#include "DODivadCore/PelyxL10n.h"
#include "DODivadTesting/KitTestHost.h"
#include "DODivadTesting/ThemeSamples.h"
#include "Platform/UI/UI.h"

namespace {

// Which actions ran, by name.
struct Ran {
    // Held through a shared pointer so that copies of this struct and the closures it hands out
    // all count into one map.
    std::shared_ptr<std::map<std::string, int>> counts = std::make_shared<std::map<std::string, int>>();
    std::function<void()> action(const std::string& name) const {
        // Captures the pointer by value, so the counter outlives a temporary such as the Ran()
        // passed by several tests.
        return [counts = counts, name] { ++(*counts)[name]; };
    }
    // Looks the name up without inserting it; an action that has not run reads as 0.
    int operator[](const std::string& name) const { return counts->contains(name) ? counts->at(name) : 0; }
};

PelyxSplitButton sendButton(const Ran& ran, PelyxButtonVariant variant = PelyxButtonVariant::regular) {
    return PelyxSplitButton{.title = ui::Text("Send"),
                            .systemImage = "paperplane",
                            .variant = variant,
                            .action = ran.action("send"),
                            .menu = ui::Group({ui::Button("Send later", ran.action("later")),
                                               ui::Button("Send copy", ran.action("copy"))})};
}

const std::string moreActions = PelyxL10n::string(PelyxL10n::Key::moreActions);

TEST(PelyxSplitButton, TitleRunsThePrimaryActionWithoutOpeningTheMenu) {
    const Ran ran;
    const auto shown = kit_test::host(sendButton(ran));
    shown->find(ui::byLabel("Send")).tap();
    EXPECT_EQ(ran["send"], 1);
    // The menu item is absent from the tree while the menu is closed, so its absence shows that
    // the tap did not open it.
    EXPECT_FALSE(shown->find(ui::byLabel("Send later")).exists());
}

TEST(PelyxSplitButton, IndicatorOpensTheMenuWhoseItemsRunOnlyTheirOwnAction) {
    const Ran ran;
    const auto shown = kit_test::host(sendButton(ran));
    const ui::TestElement indicator = shown->find(ui::byLabel(moreActions));
    EXPECT_EQ(indicator.role(), ui::AccessibilityRole::popUpButton);
    indicator.tap();
    shown->find(ui::byLabel("Send later")).tap();
    EXPECT_EQ(ran["later"], 1);
    EXPECT_EQ(ran["send"], 0);
    EXPECT_EQ(ran["copy"], 0);
    // Choosing one item closes the menu, so the other item is gone too.
    EXPECT_FALSE(shown->find(ui::byLabel("Send copy")).exists());
}

TEST(PelyxSplitButton, IndicatorSpeaksTheCallersMenuLabel) {
    PelyxSplitButton button = sendButton(Ran());
    button.menuLabel = ui::Text("Sending options");
    const auto shown = kit_test::host(button);
    EXPECT_TRUE(shown->find(ui::byLabel("Sending options")).exists());
    EXPECT_FALSE(shown->find(ui::byLabel(moreActions)).exists());
}

TEST(PelyxSplitButton, ProminentLabelFollowsTheButtonContrastRule) {
    PelyxTheme theme("pale", "Pale");
    // A primary colour this close to white makes white text unreadable, so the prominent label
    // must turn near black: 0.043 is about 11/255 and 0.059 about 15/255. The regular variant does
    // not take that label colour.
    theme.light.set(PelyxColorToken::primary, PelyxRGBA::fromRgb(0xF2F2F2));
    const auto prominent = kit_test::host(sendButton(Ran(), PelyxButtonVariant::prominent), {.theme = theme});
    EXPECT_EQ(prominent->find(ui::byText("Send")).foregroundColor(), (ui::ResolvedColor{0.043f, 0.043f, 0.059f, 1}));
    const auto regular = kit_test::host(sendButton(Ran()), {.theme = theme});
    EXPECT_NE(regular->find(ui::byText("Send")).foregroundColor(), (ui::ResolvedColor{0.043f, 0.043f, 0.059f, 1}));
}

TEST(PelyxSplitButton, ProminentIsTintedWithThePrimaryColourAndRegularIsNot) {
    const PelyxTheme theme = kit_test::paletteTheme();
    const auto tints = [&](PelyxButtonVariant variant) {
        const auto shown = kit_test::host(sendButton(Ran(), variant), {.theme = theme});
        std::vector<std::optional<ui::ResolvedColor>> found;
        for (const auto* region : shown->displayList().all<ui::display::GlassRegion>()) found.push_back(region->tint);
        return found;
    };
    const auto prominent = tints(PelyxButtonVariant::prominent);
    // The loop below would pass without checking anything if no glass region were drawn, so an
    // empty list must fail here.
    ASSERT_FALSE(prominent.empty());
    for (const auto& tint : prominent) EXPECT_EQ(tint, kit_test::roleColor(theme, PelyxColorToken::primary));
    const auto regular = tints(PelyxButtonVariant::regular);
    ASSERT_FALSE(regular.empty());
    for (const auto& tint : regular) EXPECT_EQ(tint, std::nullopt);
}

TEST(PelyxSplitButton, KeepsItsNaturalWidthInANarrowContainer) {
    const auto natural = kit_test::host(sendButton(Ran()));
    // 40 points is the width offered, not a limit: the label and the button must measure the same
    // as in the unconstrained host, without truncating or wrapping.
    const auto narrow = kit_test::host(sendButton(Ran()).frame(40, std::nullopt));
    EXPECT_EQ(narrow->find(ui::byText("Send")).frame().size, natural->find(ui::byText("Send")).frame().size);
    EXPECT_EQ(narrow->find(ui::byLabel("Send")).frame().width(), natural->find(ui::byLabel("Send")).frame().width());
}

}  // namespace
