/*
 * Runs a small bar chart in a test host and follows its animation through the frames of the bars'
 * accessibility elements. The fixture owns the data; show() builds the host and has to come before
 * any measurement. Tests then change the data, inside or outside withAnimation, and step the
 * host's clock by hand. Heights are mostly compared as ratios, because the value axis moves along
 * with the bars.
 */
#include <gtest/gtest.h>

#include "Platform/Foundation/Observable.h"
#include "Platform/UI/Animation.h"
#include "Platform/UI/Charts/Chart.h"
#include "Platform/UI/EnvironmentKeys.h"
#include "Platform/UI/Testing/TestHost.h"

using namespace std::chrono_literals;

namespace {

// The data a chart shows, as a model would hold it.
class Sales : public fnd::Observable {
public:
    const std::vector<std::pair<std::string, double>>& values() const { return values_; }
    void setValues(std::vector<std::pair<std::string, double>> values) { setProperty(values_, std::move(values)); }

private:
    // Both shops start equal, so the ratio of their bars is 1 before any change.
    std::vector<std::pair<std::string, double>> values_{{"A", 10}, {"B", 10}};
};

struct SalesChart : ui::Component<SalesChart> {
    std::shared_ptr<Sales> sales;
    ui::View body(ui::Context&) const {
        std::vector<ui::ChartMark> marks;
        for (const auto& [name, value] : sales->values())
            marks.push_back(ui::ChartMark::bar(ui::Plottable("Shop", name), ui::Plottable("Sales", value)));
        return ui::Chart(std::move(marks));
    }
};

struct AnimationFixture : ::testing::Test {
    std::shared_ptr<Sales> sales = std::make_shared<Sales>();
    std::unique_ptr<ui::TestHost> host;

    // A second call replaces the host, and the new one starts from whatever the data holds by
    // then, with no earlier chart to animate from.
    void show(bool reducesMotion = false) {
        ui::TestHost::Options options;
        options.size = {300, 200};
        options.environment = [reducesMotion](ui::EnvironmentValues& environment) {
            environment.set<ui::LocaleKey>(fnd::Locale("en_US"));
            environment.set<ui::ReduceMotionKey>(reducesMotion);
        };
        host = std::make_unique<ui::TestHost>(SalesChart{.sales = sales}, options);
    }
    // Works because a bar without a text of its own is labelled with its category, and its element
    // takes the bar's rectangle.
    double height(const char* shop) { return host->find(ui::byLabel(shop)).frame().height(); }
    // A's bar against B's: B runs from 10 to 30 while A stays at 10.
    double ratio() { return height("A") / height("B"); }
};

}  // namespace

TEST_F(AnimationFixture, AnAnimatedChangeMovesTheMarksAndTheValueAxisOnTheClock) {
    show();
    ui::withAnimation(ui::Animation::linear(1), [&] { sales->setValues({{"A", 10}, {"B", 30}}); });
    host->update();
    // The update only starts the transition; no time has passed, so the bars still stand as before
    // the change.
    EXPECT_NEAR(ratio(), 1, 0.01);
    const double fullHeight = height("B");
    host->advance(0.5s);
    // Half way: B at 20 on an axis up to 20 (from 10 to 30), A at 10 of it.
    EXPECT_NEAR(ratio(), 0.5, 0.02);
    // B fills the axis at every step, first 10 of 10 and now 20 of 20, so its height holds while
    // A's shrinks.
    EXPECT_NEAR(height("B"), fullHeight, 1);
    // Brings the clock to 1.1 s, past the animation's 1 s, so the final 10 against 30 is on show.
    host->advance(0.6s);
    EXPECT_NEAR(ratio(), 1.0 / 3, 0.01);
    EXPECT_FALSE(host->window().needsFrame());  // settled: nothing more to draw
}

TEST_F(AnimationFixture, ANewMarkGrowsFromItsBase) {
    show();
    ui::withAnimation(ui::Animation::linear(1), [&] { sales->setValues({{"A", 10}, {"B", 10}, {"C", 10}}); });
    host->advance(0.5s);
    // C has no earlier mark to match and starts with its top at its base: half way it is at 5
    // while A stays at 10.
    EXPECT_NEAR(height("C") / height("A"), 0.5, 0.02);
    host->advance(0.6s);
    EXPECT_NEAR(height("C") / height("A"), 1, 0.01);
}

TEST_F(AnimationFixture, ChangesWithoutAnAnimationOrUnderReduceMotionJump) {
    show();
    sales->setValues({{"A", 10}, {"B", 30}});
    host->update();
    EXPECT_NEAR(ratio(), 1.0 / 3, 0.01);

    sales->setValues({{"A", 10}, {"B", 10}});
    // The new host first shows 10 and 10 with motion reduced, so the change below is the only
    // thing it could animate.
    show(true);
    ui::withAnimation(ui::Animation::linear(1), [&] { sales->setValues({{"A", 10}, {"B", 30}}); });
    host->update();
    EXPECT_NEAR(ratio(), 1.0 / 3, 0.01);
    // A running transition would still ask for frames, so this tells a jump from an animation that
    // merely got there quickly.
    EXPECT_FALSE(host->window().needsFrame());
}
