/*
 * Checks what a view tree draws by matching the text dump of its display list against expected
 * commands. Content smaller than the window is centred, so expected coordinates follow from the
 * window size, and layers, clips and transforms wrap their content until a pop. The last test
 * reads the typed glass entries instead of the dump.
 */
#include <gtest/gtest.h>

#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"

namespace {

std::string drawn(ui::View view, ui::Size size = {100, 100}) {
    ui::TestHost host(std::move(view), {.size = size});
    return host.displayList().dump();
}

// The text measures 13 by 15.6; padding of 4 a side makes 21 by 23.6, centred at (100 - 21) / 2 =
// 39.5 and (100 - 23.6) / 2 = 38.2. The text starts 4 further in on both axes.
TEST(DisplayListTests, ShapesTextAndLayers) {
    EXPECT_EQ(
        drawn(ui::Text("Hi")
                  .padding(4)
                  .background(ui::Color::fromHex(0x112233), ui::RoundedRectangle(6, ui::RoundedCornerStyle::continuous))
                  .opacity(0.5)),
        "layer opacity 0.5\n"
        "  fill roundedRect(39.5,38.2,21,23.6; 6 continuous) #112233FF\n"
        "  text \"Hi\" at 43.5,42.2\n"
        "pop\n");
}

// A border of width 2 stays inside its shape, so its centre line is inset by 1: the 20-point
// circle at 40 is stroked as 18 points at 41.
TEST(DisplayListTests, StrokesBordersClipsAndShadows) {
    EXPECT_EQ(drawn(ui::Circle()
                        .strokeBorder(ui::Color::black, 2)
                        .frame(20, 20)
                        .clipShape(ui::Rectangle())
                        .shadow(ui::Color::black.opacity(0.5), 3, 0, 1)),
              "layer shadow #00000080 r3 0,1\n"
              "  clip rect(40,40,20,20)\n"
              "    stroke ellipse(41,41,18,18) #000000FF width 2\n"
              "  pop\n"
              "pop\n");
}

TEST(DisplayListTests, OffsetsAndSymbolsFollowTheLayoutDirection) {
    auto view = [] { return ui::Image::system("chevron.forward").offset(10, 0); };
    ui::TestHost rightToLeft(view(), {.size = {100, 100}, .environment = [](ui::EnvironmentValues& e) {
                                          e.set<ui::LayoutDirectionKey>(ui::LayoutDirection::rightToLeft);
                                      }});
    EXPECT_EQ(rightToLeft.displayList().dump(),
              "transform(translate -10,0)\n"
              "  symbol chevron.forward 42.2,42.2,15.6,15.6 #000000D9 mirrored\n"
              "pop\n");
}

TEST(DisplayListTests, GlassRegionsCarryTheirContainer) {
    const std::string dump = drawn(ui::GlassEffectContainer(
        12, ui::HStack({ui::Color::clear.frame(20, 20).glassEffect(
                            ui::Glass::regular().tint(ui::Color::white).interactive(), ui::Circle()),
                        ui::Color::clear.frame(20, 20).glassEffect()})));
    // Two 20-point squares with an 8-point gap take 48, so they start at 26 and 54. The 12 is the
    // glass container's, not the stack's.
    EXPECT_NE(dump.find("glass regular ellipse(26,40,20,20) tint #FFFFFFFF interactive container(12)"),
              std::string::npos)
        << dump;
    EXPECT_NE(dump.find("glass regular roundedRect(54,40,20,20; 10) container(12)"), std::string::npos) << dump;
}

}  // namespace

namespace {

TEST(DisplayListTests, GlassIdentityAndTransitionTravelWithTheRegion) {
    struct Morphing : ui::Component<Morphing> {
        ui::View body(ui::Context& cx) const {
            const ui::Namespace ns = cx.namespace_("glass");
            return ui::Color::clear.frame(20, 20)
                .glassEffect()
                .glassEffectID("close", ns)
                .glassEffectTransition(ui::GlassEffectTransition::materialize);
        }
    };
    ui::TestHost host(Morphing{}, {.size = {20, 20}});
    const auto regions = host.displayList().all<ui::display::GlassRegion>();
    // Stops the test when the region is absent, since front() on an empty vector is undefined.
    ASSERT_EQ(regions.size(), 1u);
    EXPECT_NE(regions.front()->glassId.find("\"close\""), std::string::npos);
    EXPECT_EQ(regions.front()->transition, ui::GlassEffectTransition::materialize);
}

}  // namespace
