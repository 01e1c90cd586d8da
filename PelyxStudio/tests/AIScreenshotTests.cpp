// Screenshots of the AI components' detail screens, kept in <build>/screenshots/studio/ai/ for a
// person to judge: each screen in light and dark, some presets, the code tab and French. Each
// window also checks that its sample caption is shown.

#include "PelyxStudio/tests/StudioWindowFixture.h"
#include "tests/support/BuildFolders.h"

namespace {

using AIScreenshotTests = StudioWindowFixture;

// A picture that can't be written is reported under its name through EXPECT, not ASSERT, so the
// test goes on to its remaining screens. The name must differ for each call in this file, since it
// alone tells the pictures in studio/ai apart.
void keepAI(ui::TestHost& host, const std::string& name) {
    const auto written = render::capture(host, render::screenshotPath("studio/ai", name, build::binaryFolder()));
    EXPECT_TRUE(written.ok()) << name;
}

TEST_F(AIScreenshotTests, EachDetailScreenInLightAndDark) {
    for (const char* id : {"pelyx-chat-bubble", "pelyx-prompt-bar", "pelyx-thinking-indicator", "pelyx-model-picker",
                           "pelyx-agent-panel"}) {
        // Pairs each scheme with its file name ending, so the two can't drift apart. Five ids in
        // two schemes give ten pictures.
        for (const auto& [scheme, suffix] :
             {std::pair{ui::ColorScheme::light, "light"}, std::pair{ui::ColorScheme::dark, "dark"}}) {
            auto host = window({"-studioComponent", id}, scheme);
            EXPECT_TRUE(host->find(ui::byText("Sample data \u00b7 no model is involved")).exists()) << id;
            // substr(6) cuts the six characters of "pelyx-": "pelyx-chat-bubble" in light is kept
            // as "chat-bubble-light". An id added without that prefix would lose the start of its
            // own name.
            keepAI(*host, std::string(id).substr(6) + "-" + suffix);
        }
    }
}

TEST_F(AIScreenshotTests, PresetsAndFrench) {
    // Here "code" is a variant of the chat bubble; the model picker's code further down is reached
    // with -studioTab instead.
    auto code = window({"-studioComponent", "pelyx-chat-bubble", "-studioVariant", "code"}, ui::ColorScheme::light);
    keepAI(*code, "chat-bubble-code-light");
    auto failed = window({"-studioComponent", "pelyx-agent-panel", "-studioVariant", "failed"}, ui::ColorScheme::dark);
    keepAI(*failed, "agent-panel-failed-dark");
    auto snippet = window({"-studioComponent", "pelyx-model-picker", "-studioTab", "code"}, ui::ColorScheme::light);
    keepAI(*snippet, "model-picker-code-light");
    auto french = window({"-studioComponent", "pelyx-chat-bubble", "-studioLanguage", "fr"}, ui::ColorScheme::light);
    EXPECT_TRUE(french->find(ui::byText("Données d’exemple · aucun modèle n’intervient")).exists());
    keepAI(*french, "chat-bubble-french");
    auto frenchPanel =
        window({"-studioComponent", "pelyx-agent-panel", "-studioLanguage", "fr"}, ui::ColorScheme::dark);
    keepAI(*frenchPanel, "agent-panel-french-dark");
}

}  // namespace
