// The gallery's component card and its live thumbnail: what the card says, the canvas a
// thumbnail of any width draws, its backdrop, and the appearance the live component runs in.

#include "PelyxStudioKit/Views/Cards/ComponentCard.h"

#include <gtest/gtest.h>

#include "PelyxStudioKit/Views/Cards/ComponentThumbnail.h"
#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"
#include "support/EnglishTextsTest.h"
#include "support/SampleDescriptors.h"
#include "support/TestCatalog.h"

namespace {

// A badge whose preview tells the colour scheme it runs in and whether it was built.
ComponentDescriptor schemeProbe(int* builds = nullptr) {
    // The text is chosen from the environment the body is evaluated in, so it reports the scheme
    // that reaches the live component and not the one a test meant to give it. Any scheme other
    // than dark reads as "runs light".
    struct Probe : ui::Component<Probe> {
        ui::View body(ui::Context& cx) const {
            return ui::Text(cx.environment().get<ui::ColorSchemeKey>() == ui::ColorScheme::dark ? "runs dark"
                                                                                                : "runs light");
        }
    };
    // The lambda keeps a copy of the pointer, so a counter passed in has to outlive the descriptor
    // and whatever holds its preview. What it counts is calls of the preview closure, not
    // evaluations of the probe's body.
    return ComponentDescriptor({
        .id = "pelyx-badge",
        .isComposable = true,
        .preview =
            [builds](const InspectorValues&) {
                // With the default argument the pointer is null and nothing is counted.
                if (builds) ++*builds;
                return ui::View(Probe{});
            },
        .snippet = [](const InspectorValues&) { return std::string(); },
    });
}

class ComponentCardTests : public EnglishTextsTest {
protected:
    static constexpr bool favourite = true;
    static constexpr bool notFavourite = false;

    // The width of 190 is half the thumbnail's 380-point canvas, which is where the 0.5 scale in
    // the drawing test comes from. The height is left open so that the card chooses it. The
    // window's scheme goes in through the environment, apart from the appearance in the
    // configuration, so a test can set the two against each other.
    std::unique_ptr<ui::TestHost> host(const ComponentDescriptor& descriptor, PreviewConfiguration configuration,
                                       bool isFavorite, ui::ColorScheme windowScheme = ui::ColorScheme::light) {
        return std::make_unique<ui::TestHost>(
            ComponentCard{.descriptor = descriptor,
                          .configuration = configuration,
                          .theme = PelyxTheme::system(),
                          .isFavorite = isFavorite}
                .frame(190, std::nullopt),
            ui::TestHost::Options{.size = {400, 400}, .environment = [windowScheme](ui::EnvironmentValues& e) {
                                      e.set<ui::ColorSchemeKey>(windowScheme);
                                  }});
    }
};

TEST_F(ComponentCardTests, TheCardIsOneButtonNamedInFullWithItsKind) {
    auto card = host(TestCatalog::descriptor("pelyx-split-button"), {}, notFavourite);
    // The accessibility label carries the full name and the kind, while the visible text is the
    // shortened name. The two are therefore looked up in different ways: the element by its
    // identifier, the drawn name by its text.
    const ui::TestElement element = card->find(ui::byId("component-pelyx-split-button"));
    EXPECT_EQ(element.label(), "PelyxSplitButton, System control");
    EXPECT_TRUE(element.traits().contains(ui::AccessibilityTraits::isButton));
    EXPECT_TRUE(card->find(ui::byText("SplitButton")).exists());
    EXPECT_FALSE(card->find(ui::byText("PelyxSplitButton")).exists());
    EXPECT_EQ(card->count(ui::bySymbol("star.fill")), 0u);
}

TEST_F(ComponentCardTests, AFavouriteShowsTheYellowStar) {
    auto card = host(TestCatalog::descriptor("pelyx-card"), {}, favourite);
    EXPECT_EQ(card->count(ui::bySymbol("star.fill")), 1u);
    // The colour found on the star is already resolved, so the expected yellow has to be resolved
    // too before the two can be compared.
    EXPECT_EQ(card->find(ui::bySymbol("star.fill")).foregroundColor(),
              ui::Color::yellow.resolve(ui::EnvironmentValues()));
}

// One prefix is removed and the match is case-sensitive: "PelyxPelyxThing" keeps its second
// "Pelyx", and "pelyxCard" is left as it is. A name that is just the prefix becomes an empty
// string.
TEST(ComponentCardNameTests, OnlyALeadingPelyxIsDropped) {
    for (const auto& [name, shown] :
         std::vector<std::pair<std::string, std::string>>{{"PelyxSplitButton", "SplitButton"},
                                                          {"PelyxPelyxThing", "PelyxThing"},
                                                          {"SplitPelyx", "SplitPelyx"},
                                                          {"Pelyx", ""},
                                                          {"pelyxCard", "pelyxCard"}})
        EXPECT_EQ(ComponentCard::shortName(name), shown) << name;
}

// The scale is the width over 380, and the height is the thumbnail's height divided by that scale,
// raised to 285 when it falls short. For 760 by 100 the scale is 2 and 100 / 2 = 50, so the canvas
// is 285 high; for 190 by 200 it is 200 / 0.5 = 400.
TEST(ComponentThumbnailTests, TheCanvasIs380WideAndAtLeast285High) {
    using Canvas = ComponentThumbnail::Canvas;
    // The parentheses around each expected Canvas keep the comma inside the braces from splitting
    // the macro's arguments.
    EXPECT_EQ(ComponentThumbnail::canvas({190, 142.5}), (Canvas{0.5, 285}));
    EXPECT_EQ(ComponentThumbnail::canvas({380, 285}), (Canvas{1, 285}));
    EXPECT_EQ(ComponentThumbnail::canvas({190, 200}), (Canvas{0.5, 400}));  // taller than 4:3: the canvas grows
    EXPECT_EQ(ComponentThumbnail::canvas({760, 100}), (Canvas{2, 285}));
    EXPECT_EQ(ComponentThumbnail::canvas({0, 3}), (Canvas{0, 300}));  // divides by 0.01, not by zero
}

// Three rules apply in order. A component that isolates navigation gets the stage whatever was
// configured; otherwise an explicit backdrop is kept; and automatic becomes the stage for a
// descriptor that prefers it and the themed backdrop for the rest.
TEST(ComponentThumbnailTests, TheBackdropFollowsTheConfigurationExceptForNavigation) {
    const ComponentDescriptor tabBar = SampleDescriptors::tabBar();  // isolates navigation
    const ComponentDescriptor button = TestCatalog::descriptor("pelyx-button", {}, {.prefersStage = true});
    const ComponentDescriptor card = TestCatalog::descriptor("pelyx-card");
    struct Case {
        // Points at one of the three descriptors above, which live until the end of the test and
        // so outlast the table.
        const ComponentDescriptor* descriptor;
        PreviewBackdrop configured;
        PreviewBackdrop drawn;
    };
    for (const Case& test :
         std::vector<Case>{{&tabBar, PreviewBackdrop::white, PreviewBackdrop::stage},
                           {&tabBar, PreviewBackdrop::black, PreviewBackdrop::stage},
                           {&tabBar, PreviewBackdrop::scene, PreviewBackdrop::stage},
                           {&tabBar, PreviewBackdrop::checkerboard, PreviewBackdrop::stage},
                           {&button, PreviewBackdrop::automatic, PreviewBackdrop::stage},
                           {&card, PreviewBackdrop::automatic, PreviewBackdrop::themed},
                           {&card, PreviewBackdrop::white, PreviewBackdrop::white},
                           {&button, PreviewBackdrop::checkerboard, PreviewBackdrop::checkerboard}}) {
        PreviewConfiguration configuration;
        configuration.backdrop = test.configured;
        EXPECT_EQ(ComponentThumbnail::backdrop(*test.descriptor, configuration), test.drawn)
            << test.descriptor->id() << " on " << rawValue(test.configured);
    }
}

// Both explicit appearances are paired with the opposite window scheme, so a card that merely
// followed its window would fail them. The system appearance is tried with both schemes, which
// shows that it takes over the window's.
TEST_F(ComponentCardTests, TheLiveComponentRunsInThePreviewAppearanceOrTheWindows) {
    struct Case {
        PelyxAppearance appearance;
        ui::ColorScheme window;
        const char* shown;
    };
    for (const Case& test : std::vector<Case>{{PelyxAppearance::dark, ui::ColorScheme::light, "runs dark"},
                                              {PelyxAppearance::light, ui::ColorScheme::dark, "runs light"},
                                              {PelyxAppearance::system, ui::ColorScheme::dark, "runs dark"},
                                              {PelyxAppearance::system, ui::ColorScheme::light, "runs light"}}) {
        PreviewConfiguration configuration;
        configuration.appearance = test.appearance;
        auto card = host(schemeProbe(), configuration, notFavourite, test.window);
        EXPECT_TRUE(card->find(ui::byText(test.shown)).exists()) << rawValue(test.appearance);
    }
}

TEST_F(ComponentCardTests, TheLiveComponentIsDrawnAtHalfSizeInA190PointCard) {
    // The window is light by default and the configuration is left at its defaults, so the probe
    // draws "runs light", the text searched for below.
    auto card = host(schemeProbe(), {}, false);
    const ui::Rect frame = card->find(ui::byId("component-pelyx-badge")).frame();
    const ui::DisplayList& list = card->displayList();
    const auto transforms = list.all<ui::display::PushTransform>();
    // Stops the test here because front() on an empty list is undefined. Exactly one transform
    // also means that its matrix alone maps the canvas to the card, with no nesting to multiply
    // through.
    ASSERT_EQ(transforms.size(), 1u);
    const ui::AffineTransform& scale = transforms.front()->transform;
    // Applies the matrix by hand, taking a point in the coordinates before scaling to where it
    // appears on screen.
    const auto drawn = [&](ui::Point p) {
        return ui::Point{scale.a * p.x + scale.c * p.y + scale.tx, scale.b * p.x + scale.d * p.y + scale.ty};
    };
    EXPECT_EQ(scale.a, 0.5);
    EXPECT_EQ(scale.d, 0.5);
    // The canvas's top-leading corner stays at the card's.
    EXPECT_NEAR(drawn(frame.origin).x, frame.minX(), 1e-9);
    // The corner has to be a fixed point of the scaling, so the translation must make up for the
    // half lost to the scale. With a top edge at 100, 0.5 * 100 + ty = 100 needs ty = 50.
    EXPECT_NEAR(drawn(frame.origin).y, frame.minY(), 1e-9);
    // The 380 x 285 canvas centres the component, which lands in the middle of the 190 x 142.5 thumbnail.
    const ui::display::DrawText* text = nullptr;
    // Looks for the draw command whose single run is exactly the probe's text, which skips the
    // card's own name. The size test comes first so that front() is not called on an empty list of
    // runs.
    for (const ui::display::DrawText* each : list.all<ui::display::DrawText>())
        if (each->layout->request.runs.size() == 1 && each->layout->request.runs.front().text == "runs light")
            text = each;
    ASSERT_NE(text, nullptr);
    // The command's origin and size are in unscaled canvas coordinates, so the middle is worked
    // out there and then mapped to the screen.
    const ui::Point centre =
        drawn({text->origin.x + text->layout->size.width / 2, text->origin.y + text->layout->size.height / 2});
    // Half the canvas is 190 by 142.5 points, and the scale of 0.5 turns that into 95 by 71.25
    // from the card's corner.
    EXPECT_NEAR(centre.x - frame.minX(), 95, 1e-9);
    EXPECT_NEAR(centre.y - frame.minY(), 71.25, 1e-9);
    // The text inside the thumbnail can be found by the test but is hidden from assistive
    // technology, which leaves the card to be read as the one button.
    EXPECT_TRUE(card->find(ui::byText("runs light")).isHiddenFromAccessibility());
}

}  // namespace
