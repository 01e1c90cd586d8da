/*
 * Checks how a number's text counts toward a new value and how one symbol replaces another, by
 * changing an observed model and stepping a test host through time. Two conditions must meet for
 * either to animate: the view is given an animation of its own, and the change is made in an
 * animated transaction. The view's animation then sets the timing, which is why many tests use
 * linear(1) there, so that elapsed seconds equal progress, and a different curve for the change.
 * After a change, update evaluates the views and advance moves the animation on.
 */
#include "Platform/UI/ContentTransition.h"

#include <functional>

#include <gtest/gtest.h>

#include "Platform/Foundation/MainActor.h"
#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"

using namespace std::chrono_literals;

namespace {

// The setters go through setProperty so that views which read the value are evaluated again. A
// host built on a model shows its current values as first values, without animation.
class Model : public fnd::Observable {
public:
    double number() const { return number_; }
    void setNumber(double value) { setProperty(number_, value); }
    const std::string& symbol() const { return symbol_; }
    void setSymbol(std::string value) { setProperty(symbol_, std::move(value)); }

private:
    double number_ = 0;
    std::string symbol_ = "play.fill";
};

// llround has no defined result for infinity or NaN, so both become the infinity sign before it is
// reached.
std::string whole(double number) { return std::isfinite(number) ? std::to_string(std::llround(number)) : "\u221e"; }

// An animation left out is an empty optional, which turns counting off. Designated initialisers
// must follow the order of these members.
struct Counter : ui::Component<Counter> {
    std::shared_ptr<Model> model;
    std::optional<ui::Animation> animation;
    std::function<std::string(double)> format = whole;
    ui::View body(ui::Context&) const {
        return ui::numericText(model->number(), format, animation).accessibilityIdentifier("count");
    }
};

struct Replacer : ui::Component<Replacer> {
    std::shared_ptr<Model> model;
    std::optional<ui::Animation> animation;
    ui::View body(ui::Context&) const { return ui::replacingSymbol(model->symbol(), animation).frame(40, 40); }
};

// Sorted so that tests compare which glyphs are drawn and not their drawing order; a glyph drawn
// twice is listed twice.
std::vector<std::string> drawnSymbols(ui::TestHost& host) {
    std::vector<std::string> names;
    for (const auto* symbol : host.displayList().all<ui::display::DrawSymbol>()) names.push_back(symbol->name);
    std::sort(names.begin(), names.end());
    return names;
}

TEST(NumericTextTests, CountsFromTheShownNumberToEachNewValueAndThenRests) {
    auto model = std::make_shared<Model>();
    ui::TestHost host(Counter{.model = model, .animation = ui::Animation::linear(1)}, {.size = {200, 40}});
    const auto shown = [&] { return host.find(ui::byId("count")).text(); };
    EXPECT_EQ(shown(), "0") << "a first value shows at once";

    // The change asks for easeIn, yet the text counts on its own linear second: 0.25 s gives 25,
    // where easeIn would still be lower.
    ui::withAnimation(ui::Animation::easeIn(), [&] { model->setNumber(100); });
    host.update();
    EXPECT_EQ(shown(), "0") << "the count starts where the text was";
    host.advance(0.25s);
    EXPECT_EQ(shown(), "25");
    host.advance(0.25s);
    EXPECT_EQ(shown(), "50");

    // A new value mid-count: on from 50, not from 0 or 100, timed by the text's own animation.
    ui::withAnimation(ui::Animation::easeIn(), [&] { model->setNumber(0); });
    host.update();
    EXPECT_EQ(shown(), "50");
    // The new count takes a full second from 50 to 0, so half of it gives 25. The 0.6 s after that
    // runs past the end, and the text must stop at 0.
    host.advance(0.5s);
    EXPECT_EQ(shown(), "25");
    host.advance(0.6s);
    EXPECT_EQ(shown(), "0");
    EXPECT_FALSE(host.window().nextFrameDeadline()) << "a count at rest asks for no frames";
    EXPECT_FALSE(fnd::MainActor::shared().nextDeadline()) << "nor keeps a timer";
}

TEST(NumericTextTests, CountsWithTheDecimalPlacesOfItsEnds) {
    const auto plain = [](double number) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", number);
        return std::string(text);
    };
    struct Case {
        double from, to;
        const char* atThreeTenths;
    };
    // Each text is 30% of the way, rounded to the larger number of decimals at either end: 12 +
    // 0.3 × 76 = 34.8 shows 35, 0.25 + 0.3 × 0.75 = 0.475 shows 0.48, and 1 - 0.3 × 0.8 = 0.76
    // shows 0.8.
    for (const Case& c : {Case{12, 88, "35"}, Case{0.25, 1, "0.48"}, Case{1, 0.2, "0.8"}}) {
        auto model = std::make_shared<Model>();
        // Set before the host exists, so the text starts at this number instead of counting to it
        // from 0.
        model->setNumber(c.from);
        ui::TestHost host(Counter{.model = model, .animation = ui::Animation::linear(1), .format = plain},
                          {.size = {200, 40}});
        ui::withAnimation(ui::Animation::linear(1), [&] { model->setNumber(c.to); });
        host.update();
        host.advance(0.3s);
        EXPECT_EQ(host.find(ui::byRole(ui::AccessibilityRole::staticText)).label(), c.atThreeTenths)
            << c.from << " to " << c.to;
    }
}

TEST(NumericTextTests, WithoutAnAnimationOrAFiniteValueTheNewNumberShowsAtOnce) {
    auto model = std::make_shared<Model>();
    ui::TestHost still(Counter{.model = model}, {.size = {200, 40}});
    model->setNumber(100);
    still.update();
    EXPECT_EQ(still.find(ui::byId("count")).text(), "100");
    EXPECT_FALSE(still.window().nextFrameDeadline());

    // No number lies partway between 0 and infinity, so the text has to jump even though it has an
    // animation.
    auto infinite = std::make_shared<Model>();
    ui::TestHost counting(Counter{.model = infinite, .animation = ui::Animation::linear(1)}, {.size = {200, 40}});
    infinite->setNumber(std::numeric_limits<double>::infinity());
    counting.update();
    counting.advance(0.1s);
    EXPECT_EQ(counting.find(ui::byId("count")).text(), "\u221e");
}

TEST(NumericTextTests, OnlyAChangeMadeWithAnAnimationCounts) {
    struct Case {
        const char* what;
        std::function<void(Model&)> change;
        bool counts;
    };
    const Case cases[] = {
        {"a plain change, as a drag or a key makes", [](Model& m) { m.setNumber(100); }, false},
        {"a change made with an animation",
         [](Model& m) { ui::withAnimation(ui::Animation::spring(), [&] { m.setNumber(100); }); }, true},
        {"a change whose animation is none",
         [](Model& m) { ui::withAnimation(std::nullopt, [&] { m.setNumber(100); }); }, false},
    };
    for (const Case& c : cases) {
        auto model = std::make_shared<Model>();
        ui::TestHost host(Counter{.model = model, .animation = ui::Animation::linear(1)}, {.size = {200, 40}});
        c.change(*model);
        host.update();
        host.advance(0.25s);
        // A quarter of a second in, 25 means the text is counting and 100 that it jumped. The
        // spring case also gives 25, because the text's linear timing is used.
        EXPECT_EQ(host.find(ui::byId("count")).text(), c.counts ? "25" : "100") << c.what;
    }

    // A value that follows a drag step by step shows each step, even one that comes mid-count.
    auto model = std::make_shared<Model>();
    ui::TestHost host(Counter{.model = model, .animation = ui::Animation::linear(1)}, {.size = {200, 40}});
    ui::withAnimation(ui::Animation::linear(1), [&] { model->setNumber(100); });
    host.update();
    host.advance(0.5s);
    // The count stands at 50 when these plain changes cut it off. The full second after the loop
    // passes the old count's end and shows that it doesn't resume and pull the text toward 100.
    for (const double step : {61.0, 62.0, 70.0}) {
        model->setNumber(step);
        host.update();
        EXPECT_EQ(host.find(ui::byId("count")).text(), whole(step));
    }
    host.advance(1s);
    EXPECT_EQ(host.find(ui::byId("count")).text(), "70");
    EXPECT_FALSE(host.window().nextFrameDeadline()) << "nothing left counting";
}

TEST(NumericTextTests, AnAnimationKeyedToAValueAboveMakesItsChangesCount) {
    auto model = std::make_shared<Model>();
    struct Keyed : ui::Component<Keyed> {
        std::shared_ptr<Model> model;
        ui::View body(ui::Context&) const {
            return ui::VStack({ui::numericText(model->number(), whole, ui::Animation::linear(1))
                                   .accessibilityIdentifier("count")})
                .animation(ui::Animation::easeOut(), model->number());
        }
    };
    ui::TestHost host(Keyed{.model = model}, {.size = {200, 40}});
    // The setter is called without withAnimation; the modifier on the stack, keyed to the same
    // number, is what makes the change animated. Its easeOut would be past 25 by now, so the
    // expected text also shows that the linear timing applies.
    model->setNumber(100);
    host.update();
    host.advance(0.25s);
    EXPECT_EQ(host.find(ui::byId("count")).text(), "25");
}

TEST(ReplacingSymbolTests, TheOldGlyphShrinksAndFadesWhileTheNewOneGrowsIn) {
    auto model = std::make_shared<Model>();
    ui::TestHost host(Replacer{.model = model, .animation = ui::Animation::linear(1)}, {.size = {40, 40}});
    EXPECT_EQ(drawnSymbols(host), std::vector<std::string>{"play.fill"});

    ui::withAnimation(ui::Animation::easeIn(), [&] { model->setSymbol("pause.fill"); });
    host.advance(0.5s);
    EXPECT_EQ(drawnSymbols(host), (std::vector<std::string>{"pause.fill", "play.fill"}));
    const auto layers = host.displayList().all<ui::display::PushLayer>();
    // Each glyph has a layer for its fade and a transform for its scale, hence two of both. At the
    // midpoint the opacities meet at 0.5 and a scale is 0.4 + 0.5 × 0.6 = 0.7. The counts are
    // asserted before indexing.
    ASSERT_EQ(layers.size(), 2u) << host.displayList().dump();
    EXPECT_NEAR(layers[0]->opacity, 0.5, 0.01);
    EXPECT_NEAR(layers[1]->opacity, 0.5, 0.01);
    const auto scales = host.displayList().all<ui::display::PushTransform>();
    ASSERT_EQ(scales.size(), 2u) << host.displayList().dump();
    EXPECT_NEAR(scales[0]->transform.a, 0.7, 0.01) << "halfway between 0.4 and 1";

    host.advance(0.6s);
    EXPECT_EQ(drawnSymbols(host), std::vector<std::string>{"pause.fill"});
    // Once the swap is over the glyph is drawn without a fade layer, just as after a change that
    // didn't animate.
    EXPECT_TRUE(host.displayList().all<ui::display::PushLayer>().empty());
}

TEST(ReplacingSymbolTests, AChangeMadeWithoutAnAnimationSwapsTheGlyphsAtOnce) {
    auto model = std::make_shared<Model>();
    ui::TestHost host(Replacer{.model = model, .animation = ui::Animation::linear(1)}, {.size = {40, 40}});
    model->setSymbol("pause.fill");
    host.update();
    EXPECT_EQ(drawnSymbols(host), std::vector<std::string>{"pause.fill"});
    EXPECT_TRUE(host.displayList().all<ui::display::PushLayer>().empty());
}

// The reverse of the test above: here the change is animated but the view has no animation, and
// the transaction's linear(1) isn't borrowed in its place.
TEST(ReplacingSymbolTests, WithoutAnAnimationTheNewGlyphShowsAtOnceEvenInAnAnimatedChange) {
    auto model = std::make_shared<Model>();
    ui::TestHost host(Replacer{.model = model}, {.size = {40, 40}});
    ui::withAnimation(ui::Animation::linear(1), [&] { model->setSymbol("pause.fill"); });
    host.update();
    EXPECT_EQ(drawnSymbols(host), std::vector<std::string>{"pause.fill"});
    EXPECT_TRUE(host.displayList().all<ui::display::PushLayer>().empty());
}

}  // namespace
