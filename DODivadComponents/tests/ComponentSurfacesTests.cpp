/*
 * Hosts cards, panels, toasts, accordions and progress bars under chosen conditions and checks
 * what they draw. Most checks read the host's display list, counting glass regions or looking at
 * fills and strokes, so no pixels are rendered; the text size test asks the found texts for their
 * fonts instead. Expected colours and point sizes come from the same theme and type tables the kit
 * uses, which ties the tests to roles and styles rather than to copied numbers.
 */
#include <functional>

#include <gtest/gtest.h>

#include "DODivadComponents/PelyxAccordion.h"
#include "DODivadComponents/PelyxCard.h"
#include "DODivadComponents/PelyxPanel.h"
#include "DODivadComponents/PelyxProgress.h"
#include "DODivadComponents/PelyxToastView.h"
#include "DODivadTesting/KitTestHost.h"
#include "DODivadTesting/ThemeSamples.h"
#include "Platform/UI/Text.h"

// How the containers and feedback components follow the conditions they are drawn in: glass
// or opaque, light or dark, and the user's text size.

using kit_test::Conditions;

namespace {

// A factory is kept instead of a finished view because every host in the loop gets a newly made
// one. The name appears in failure messages.
struct Named {
    const char* name;
    std::function<ui::View()> make;
};

std::vector<Named> glassComponents() {
    return {
        {"floating card",
         [] { return ui::View(PelyxCard{.style = PelyxCardStyle::floating, .content = ui::Text("Loft")}); }},
        {"panel", [] { return ui::View(PelyxPanel{.title = ui::Text("Layers"), .content = ui::Text("Transit")}); }},
        {"toast", [] { return ui::View(PelyxToastView{.toast = PelyxToast("Saved"), .onAction = [] {}}); }},
    };
}

}  // namespace

TEST(ComponentSurfacesTests, GlassSurfacesTurnOpaqueUnderReduceTransparency) {
    // The two ways to ask for less transparency: the kit's own override and the system setting,
    // each tried alone.
    const Conditions reduced[] = {{.reduceTransparency = true}, {.systemReducesTransparency = true}};
    for (const Named& component : glassComponents()) {
        auto glass = kit_test::host(component.make());
        // An exact count also catches a component that puts one glass region on top of another.
        EXPECT_EQ(glass->displayList().all<ui::display::GlassRegion>().size(), 1u) << component.name;
        for (const Conditions& conditions : reduced) {
            auto opaque = kit_test::host(component.make(), conditions);
            EXPECT_TRUE(opaque->displayList().all<ui::display::GlassRegion>().empty()) << component.name;
            EXPECT_FALSE(opaque->displayList().all<ui::display::StrokePath>().empty()) << component.name << ": outline";
        }
        // The kit's override wins over the system setting both ways.
        auto overridden =
            kit_test::host(component.make(), {.reduceTransparency = false, .systemReducesTransparency = true});
        // The system asks for opaque surfaces here, yet the explicit false brings the glass back.
        // The opposite direction is covered by the first entry of reduced, where the override is
        // true and the system setting is off.
        EXPECT_EQ(overridden->displayList().all<ui::display::GlassRegion>().size(), 1u) << component.name;
    }
}

TEST(ComponentSurfacesTests, GroupedAccordionAndOpaqueCardNeverUseGlass) {
    struct Item {
        std::string id;
    };
    // One section is enough, and the empty constant set keeps it closed, so the check concerns the
    // grouped surface and the label.
    const std::vector<Item> items{{"a"}};
    auto accordion = kit_test::host(PelyxAccordion::over(
        items, ui::Binding<std::unordered_set<std::string>>::constant({}), [](const Item& i) { return ui::Text(i.id); },
        [](const Item& i) { return ui::Text(i.id); }, PelyxAccordionMode::multiple, PelyxAccordionStyle::grouped));
    EXPECT_TRUE(accordion->displayList().all<ui::display::GlassRegion>().empty());
    auto card = kit_test::host(PelyxCard{.content = ui::Text("Loft")});
    EXPECT_TRUE(card->displayList().all<ui::display::GlassRegion>().empty());
}

TEST(ComponentSurfacesTests, ProgressTrackIsStrongerInTheDark) {
    // This theme defines every role itself, so the expected colour does not vary with system
    // colours.
    const PelyxTheme theme = kit_test::paletteTheme();
    for (auto scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
        auto shown =
            kit_test::host(ui::View(PelyxProgress::determinate(std::nullopt, 0, 100, PelyxProgressStyle::linear,
                                                               {.showsValue = false}))
                               .frame(300, std::nullopt),
                           {.colorScheme = scheme, .theme = theme});
        // The progress is zero and its value text is hidden, so the first fill in drawing order is
        // taken to be the track.
        const auto fills = shown->displayList().all<ui::display::FillPath>();
        ASSERT_FALSE(fills.empty());
        // The track is the primary text colour at reduced strength. With a fully opaque text
        // colour the fill must have opacity 0.16 in the dark and 0.1 in the light; a translucent
        // text colour scales both down.
        const float expected = scheme == ui::ColorScheme::dark ? 0.16f : 0.1f;
        const ui::ResolvedColor textPrimary = kit_test::roleColor(theme, PelyxColorToken::textPrimary, scheme);
        EXPECT_NEAR(fills.front()->paint.color.opacity, expected * textPrimary.opacity, 1e-6);
        EXPECT_NEAR(fills.front()->paint.color.red, textPrimary.red, 1e-6);
    }
}

TEST(ComponentSurfacesTests, TextsFollowTheUsersTextSize) {
    for (auto textSize : {ui::DynamicTypeSize::small, ui::DynamicTypeSize::accessibility2}) {
        auto shown = kit_test::host(PelyxCard{.header = ui::Text("Loft"), .content = ui::Text("2 guests")},
                                    {.textSize = textSize});
        // The header must use the headline style and the content the body style, each scaled for
        // the chosen text size. Neither size is the default, large, so a component ignoring the
        // setting would not match by default.
        const double expected = ui::pointSize(ui::TextStyle::headline, textSize);
        EXPECT_DOUBLE_EQ(shown->find(ui::byText("Loft")).font().pointSize, expected);
        EXPECT_DOUBLE_EQ(shown->find(ui::byText("2 guests")).font().pointSize,
                         ui::pointSize(ui::TextStyle::body, textSize));
    }
}
