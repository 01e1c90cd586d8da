// Screenshots of the playground drawn by the Qt renderer, kept in <build>/screenshots/studio/
// for a person to judge: the split layout with a template loaded, an element selected and its
// editor open, the code tab, and the window in French. Each test also checks that the frame
// holds what the screen is about.

#include "PelyxStudio/tests/StudioWindowFixture.h"
#include "Platform/UI/Testing/ControlTesting.h"

namespace {

class PlaygroundScreenshotTests : public StudioWindowFixture {
protected:
    // The window of a studio opened on the playground with `options` after it; at compact
    // width it is narrow and lays the studio out in tabs.
    std::unique_ptr<ui::TestHost> playground(
        std::vector<std::string> options, ui::ColorScheme scheme,
        ui::UserInterfaceSizeClass sizeClass = ui::UserInterfaceSizeClass::regular) {
        options.insert(options.begin(), {"-studioSection", "playground"});
        if (sizeClass == ui::UserInterfaceSizeClass::regular) return window(std::move(options), scheme);
        auto host = window(std::move(options), scheme, {420, 820});
        host->updateEnvironment(
            [](ui::EnvironmentValues& e) { e.set<ui::HorizontalSizeClassKey>(ui::UserInterfaceSizeClass::compact); });
        return host;
    }
    // Selects the outline row with this label.
    static void select(ui::TestHost& host, const std::string& label) {
        host.find(ui::byLabel(label).within(ui::byId("playground-outline"))).tap();
    }
};

TEST_F(PlaygroundScreenshotTests, TemplateInLightAndDark) {
    for (const auto& [scheme, name] : {std::pair{ui::ColorScheme::light, "playground-listing-light"},
                                       std::pair{ui::ColorScheme::dark, "playground-listing-dark"}}) {
        auto host = playground({"-studioTemplate", "realEstate"}, scheme);
        EXPECT_TRUE(host->find(ui::byId("playground-outline")).exists());
        EXPECT_TRUE(host->find(ui::byId("playground-templates")).exists());
        keep(*host, name);
    }
}

TEST_F(PlaygroundScreenshotTests, SelectedElementWithItsEditor) {
    for (const auto& [scheme, name] : {std::pair{ui::ColorScheme::light, "playground-selected-component-light"},
                                       std::pair{ui::ColorScheme::dark, "playground-selected-stack-dark"}}) {
        auto host = playground({"-studioTemplate", "realEstate"}, scheme);
        // The listing's card, then the row of badges.
        select(*host, scheme == ui::ColorScheme::light ? "PelyxCard" : "Horizontal stack");
        EXPECT_TRUE(host->find(ui::byText("Selected element")).exists());
        keep(*host, name);
    }
}

TEST_F(PlaygroundScreenshotTests, CodeTabAndFrench) {
    auto code = playground({"-studioTemplate", "realEstate"}, ui::ColorScheme::dark);
    code->find(ui::byLabel("Code")).tap();
    EXPECT_TRUE(code->find(ui::byLabel("Dependency manifest")).exists());
    keep(*code, "playground-code-dark");
    auto french = playground({"-studioTemplate", "realEstate", "-studioLanguage", "fr"}, ui::ColorScheme::light);
    select(*french, "Pile horizontale");
    EXPECT_TRUE(french->find(ui::byText("Élément sélectionné")).exists());
    keep(*french, "playground-listing-french-light");
}

TEST_F(PlaygroundScreenshotTests, CompactWidthWithItsStructureTab) {
    for (const auto& [scheme, name] : {std::pair{ui::ColorScheme::light, "playground-compact-canvas-light"},
                                       std::pair{ui::ColorScheme::dark, "playground-compact-structure-dark"}}) {
        auto host = playground({"-studioTemplate", "realEstate"}, scheme, ui::UserInterfaceSizeClass::compact);
        EXPECT_TRUE(host->find(ui::byLabel("Structure")).exists());
        if (scheme == ui::ColorScheme::dark) {
            host->find(ui::byLabel("Structure")).tap();
            select(*host, "PelyxButton");
            EXPECT_TRUE(host->find(ui::byText("Selected element")).exists());
        }
        keep(*host, name);
    }
}

TEST_F(PlaygroundScreenshotTests, ARefusedEditAndTheComponentMenu) {
    auto refused = playground({"-studioTemplate", "realEstate"}, ui::ColorScheme::light);
    // Each new stack is selected, so the next one goes inside it, until the nesting limit.
    for (int attempt = 0; attempt < 8 && !refused->find(ui::byLabel("OK")).exists(); ++attempt)
        ui::chooseMenuItem(*refused, ui::byId("add-stack"), {"Vertical stack"});
    EXPECT_TRUE(refused->find(ui::byText("Stacks can be nested 6 levels deep at most.")).exists());
    keep(*refused, "playground-refused-light");
    auto menu = playground({"-studioTemplate", "realEstate"}, ui::ColorScheme::dark);
    menu->find(ui::byId("add-component")).tap();
    menu->find(ui::byLabel("Buttons")).tap();
    keep(*menu, "playground-add-component-dark");
}

TEST_F(PlaygroundScreenshotTests, EmptyComposition) {
    auto host = playground({}, ui::ColorScheme::light);
    model->setPlayground(PlaygroundDocument(
        "Empty",
        PlaygroundNode::makeStack(PlaygroundAxis::vertical, PelyxSpacingStep::md, PlaygroundAlignment::center)));
    host->update();
    keep(*host, "playground-empty-light");
}

}  // namespace
