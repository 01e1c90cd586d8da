// Progress views: fractions and their percentages, the automatic bar and spinner, custom
// styles and the spinner's clock.

#include "Platform/UI/Controls/ProgressView.h"

#include <gtest/gtest.h>

#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"

using namespace std::chrono_literals;

namespace {

// The value and total go to the progress view as they are, and spoken is the accessibility value
// it must report.
struct FractionCase {
    double value;
    double total;
    const char* spoken;
};

class ProgressFractionTests : public ::testing::TestWithParam<FractionCase> {};

// The label both names the view and finds it again, so the percentage read is that of the progress
// element itself.
TEST_P(ProgressFractionTests, SpeaksTheFractionKeptWithinZeroAndOne) {
    ui::TestHost host(ui::ProgressView("Import", GetParam().value, GetParam().total), {.size = {300, 100}});
    ui::TestElement progress = host.find(ui::byLabel("Import"));
    EXPECT_EQ(progress.role(), ui::AccessibilityRole::progressIndicator);
    EXPECT_EQ(progress.value(), GetParam().spoken);
}

// Past the ends the fraction is clamped: 5 of 4 is 1.25 and reads 100%, -1 of 4 reads 0%. A total
// of 0 must give 0% and not the result of a division by zero. 0.333 of 1 reads as a whole 33%.
INSTANTIATE_TEST_SUITE_P(Cases, ProgressFractionTests,
                         ::testing::Values(FractionCase{3, 4, "75%"}, FractionCase{5, 4, "100%"},
                                           FractionCase{-1, 4, "0%"}, FractionCase{1, 0, "0%"},
                                           FractionCase{0.333, 1, "33%"}));

// The widths of the paths filled with the tint.
std::vector<double> tintedWidths(ui::TestHost& host) {
    // Colours are compared exactly, so this finds fills only in a host that draws the accent
    // colour as it resolves in the light scheme.
    const ui::ResolvedColor tint = ui::Color::accentColor.resolve(ui::ColorScheme::light);
    std::vector<double> widths;
    for (const auto* fill : host.displayList().all<ui::display::FillPath>())
        if (fill->paint.color == tint) widths.push_back(fill->path.boundingRect().width());
    return widths;
}

TEST(ProgressViewTests, ADeterminateProgressIsABarFilledToItsFraction) {
    // The bar takes the full 200 points, and a quarter of that is 50. Comparing with a list of one
    // width also demands that nothing else, such as the track behind it, is filled with the tint.
    ui::TestHost host(ui::ProgressView(0.25).frame(200, std::nullopt), {.size = {200, 40}});
    EXPECT_EQ(tintedWidths(host), std::vector<double>{50});
}

TEST(ProgressViewTests, AnIndeterminateSpinnerTurnsWithTheClockButNotUnderReduceMotion) {
    // Compares the whole drawing as text, so any change in what is drawn counts as movement.
    auto symbolOf = [](ui::TestHost& host) { return host.displayList().dump(); };
    ui::TestHost moving(ui::ProgressView(), {.size = {100, 100}});
    const std::string before = symbolOf(moving);
    // Advances the host's clock instead of waiting. The step must not be a whole turn of the
    // spinner, or the drawing would come out the same.
    moving.advance(250ms);
    EXPECT_NE(symbolOf(moving), before);
    EXPECT_TRUE(moving.find(ui::byRole(ui::AccessibilityRole::progressIndicator))
                    .traits()
                    .contains(ui::AccessibilityTraits::updatesFrequently));

    // The same steps under reduced motion must leave the drawing exactly as it was.
    ui::TestHost still(ui::ProgressView(), {.size = {100, 100}, .environment = [](ui::EnvironmentValues& e) {
                                                e.set<ui::ReduceMotionKey>(true);
                                            }});
    const std::string first = symbolOf(still);
    still.advance(250ms);
    EXPECT_EQ(symbolOf(still), first);
}

TEST(ProgressViewTests, CustomStylesDrawFromTheConfiguration) {
    // The fraction is empty for a progress view without a value, so it has to be tested before it
    // is read. The cast drops decimals; 0.5 gives exactly 50.
    struct PercentText : ui::ProgressViewStyle {
        ui::View makeBody(ui::Context&, const ui::ProgressViewStyleConfiguration& c) const override {
            return ui::Text(c.fractionCompleted ? std::to_string(int(*c.fractionCompleted * 100)) + " done"
                                                : "waiting");
        }
    };
    // The style is set once on the stack and must reach both views inside it, the one with a value
    // and the one without.
    ui::TestHost host(ui::VStack({ui::ProgressView(0.5), ui::ProgressView()}).progressViewStyle(PercentText{}),
                      {.size = {200, 100}});
    EXPECT_TRUE(host.find(ui::byText("50 done")).exists());
    EXPECT_TRUE(host.find(ui::byText("waiting")).exists());
}

}  // namespace
