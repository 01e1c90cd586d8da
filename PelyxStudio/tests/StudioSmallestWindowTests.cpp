// A component's screen in the smallest window (900 × 600 points), measured with real fonts: the
// inspector starts folded into the Adjust tab there, and the inspector a person brings out takes
// the sidebar's room, so the preview keeps a width the components are readable at.

#include <string>
#include <string_view>
#include <variant>

#include "PelyxStudio/tests/StudioWindowFixture.h"

namespace {

// The texts drawn inside `area` that a line break or an ellipsis cut: a word split over two
// lines ("Statio" / "n"), or a text ending in "…". Lines may break after a space or a dash.
std::vector<std::string> cutTexts(const ui::DisplayList& list, ui::Rect area) {
    std::vector<std::string> cut;
    std::vector<ui::AffineTransform> transforms{ui::AffineTransform::identity()};
    std::vector<bool> pushesTransform;
    for (const ui::display::Operation& operation : list.operations) {
        if (const auto* push = std::get_if<ui::display::PushTransform>(&operation)) {
            transforms.push_back(push->transform.concatenating(transforms.back()));
            pushesTransform.push_back(true);
        } else if (std::holds_alternative<ui::display::PushClip>(operation) ||
                   std::holds_alternative<ui::display::PushLayer>(operation)) {
            pushesTransform.push_back(false);
        } else if (std::holds_alternative<ui::display::Pop>(operation)) {
            if (!pushesTransform.empty() && pushesTransform.back()) transforms.pop_back();
            if (!pushesTransform.empty()) pushesTransform.pop_back();
        } else if (const auto* text = std::get_if<ui::display::DrawText>(&operation)) {
            const ui::TextLayout& layout = *text->layout;
            const ui::Rect drawn = transforms.back().apply(
                ui::Rect(text->origin.x, text->origin.y, layout.size.width, layout.size.height));
            if (!area.contains({drawn.midX(), drawn.midY()})) continue;
            std::string whole;
            for (const ui::StyledRun& run : layout.request.runs) whole += run.text;
            bool isCut = layout.isTruncated;
            for (std::size_t line = 0; line + 1 < layout.lines.size(); ++line) {
                const std::string_view head = std::string_view(whole).substr(0, layout.lines[line].sourceEnd);
                const bool breaksBetweenWords = head.empty() || head.ends_with(' ') || head.ends_with('\n') ||
                                                head.ends_with('-') || head.ends_with("\u2013") ||
                                                head.ends_with("\u2014");
                if (!breaksBetweenWords) isCut = true;
            }
            if (isCut) cut.push_back(whole);
        }
    }
    return cut;
}

class StudioSmallestWindowTests : public StudioWindowFixture {};

TEST_F(StudioSmallestWindowTests, TheInspectorBroughtOutTakesTheSidebarsRoomNotThePreviews) {
    // The page keeps its least width of 320 points beside the inspector once the sidebar has
    // given way; the canvas is that less the page's margins.
    constexpr double leastCanvasWidth = 280;
    struct Case {
        const char* component;
        const char* field;  // one of its inspector's controls
    };
    for (const Case& test : {Case{"pelyx-table", "inspector-rows"}, Case{"pelyx-button", "inspector-title"}}) {
        for (const ui::ColorScheme scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
            auto host = window({"-studioComponent", test.component}, scheme, ui::Size{900, 600});
            EXPECT_GT(host->find(ui::byId("catalog-list")).frame().minX(), 180) << "beside the sidebar";
            host->find(ui::byLabel("Parameters")).tap();
            EXPECT_GT(host->find(ui::byId(test.field)).frame().minX(),
                      host->find(ui::byId("component-preview")).frame().maxX())
                << test.component << ": the inspector stands beside the preview";
            EXPECT_LT(host->find(ui::byId("catalog-list")).frame().minX(), 10)
                << test.component << ": the sidebar folded, the catalogue leads";
            const ui::Rect preview = host->find(ui::byId("component-preview")).frame();
            EXPECT_GE(preview.width(), leastCanvasWidth) << test.component;
            EXPECT_EQ(cutTexts(host->displayList(), preview), std::vector<std::string>{}) << test.component;
            keep(*host, std::string("smallest-window-inspector-") + test.component +
                            (scheme == ui::ColorScheme::dark ? "-dark" : "-light"));
        }
    }
}

// The window a person narrows with the inspector out: the sidebar gives way as the preview
// reaches its least width; a sidebar the person brings back stays, and the inspector gives way.
TEST_F(StudioSmallestWindowTests, AWindowNarrowedWithTheInspectorOutKeepsThePreviewReadable) {
    constexpr double leastCanvasWidth = 280;
    auto host = window({"-studioComponent", "pelyx-table"}, ui::ColorScheme::light, ui::Size{1240, 820});
    ASSERT_TRUE(host->find(ui::byId("inspector-rows")).exists());
    ASSERT_GT(host->find(ui::byId("catalog-list")).frame().minX(), 180);
    for (double width = 1240; width >= 900; width -= 68) host->setSize({width, 600});
    host->setSize({900, 600});
    EXPECT_LT(host->find(ui::byId("catalog-list")).frame().minX(), 10) << "the sidebar folded";
    EXPECT_GT(host->find(ui::byId("inspector-rows")).frame().minX(),
              host->find(ui::byId("component-preview")).frame().maxX())
        << "the inspector stays where the person left it";
    const ui::Rect preview = host->find(ui::byId("component-preview")).frame();
    EXPECT_GE(preview.width(), leastCanvasWidth);
    EXPECT_EQ(cutTexts(host->displayList(), preview), std::vector<std::string>{});
    keep(*host, "smallest-window-narrowed-inspector");

    host->find(ui::byLabel("Toggle Sidebar")).tap();
    host->advance(std::chrono::seconds(1));
    EXPECT_GT(host->find(ui::byId("catalog-list")).frame().minX(), 180) << "the sidebar the person brought back";
    const ui::Rect besideTheSidebar = host->find(ui::byId("component-preview")).frame();
    const ui::TestElement rows = host->find(ui::byId("inspector-rows"));
    EXPECT_TRUE(!rows.exists() || rows.frame().minX() < besideTheSidebar.maxX())
        << "the inspector folded into the Adjust tab";
    EXPECT_GE(besideTheSidebar.width(), leastCanvasWidth);
    EXPECT_EQ(cutTexts(host->displayList(), besideTheSidebar), std::vector<std::string>{});
}

}  // namespace
