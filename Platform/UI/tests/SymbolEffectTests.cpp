/*
 * Checks the pulse, variable-colour and bounce symbol effects by moving a test host's clock and
 * reading what the window would draw. A small component draws one symbol whose effect is switched
 * by a shared observable, so a test can turn it off and on after the host is built. Drawing is
 * judged from the display list: opacities for the pulse, clip paths for the bands, transforms for
 * the bounce. Each test also checks when the window next asks for a frame, since an effect should
 * wake it no more often than its picture changes. Times add up within a host, so each expectation
 * depends on the advances before it.
 */
#include <gtest/gtest.h>

#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"

using namespace std::chrono_literals;

namespace {

class Switch : public fnd::Observable {
public:
    bool isOn() const { return isOn_; }
    // Goes through setProperty rather than a plain assignment, so that observers learn of the
    // change and a view that read isOn() can update.
    void setIsOn(bool value) { setProperty(isOn_, value); }

private:
    bool isOn_ = true;
};

// The switch is held by shared_ptr so that the test and the view see the same object. The body
// reads isOn() itself, which ties the view to later changes of it.
struct Symbol : ui::Component<Symbol> {
    std::shared_ptr<Switch> active;
    std::string name;
    ui::SymbolEffect effect = ui::SymbolEffect::pulse;
    ui::View body(ui::Context&) const {
        return ui::Image::system(name).foregroundStyle(ui::Color::red).symbolEffect(effect, active->isOn()).padding(10);
    }
};

// Measured on the host's own clock, not real time. With no frame scheduled it returns -1, so a
// caller can test for idleness with a value below 0.
double secondsToNextFrame(ui::TestHost& host) {
    const auto deadline = host.window().nextFrameDeadline();
    return deadline ? fnd::toSeconds(*deadline - host.clock().now()) : -1;
}

// The next frame is asked for on the window's 60 Hz beat, at its first tick `seconds` from now
// or later (a millisecond early at most, for timers).
void expectFirstFrameOfTheBeatFrom(ui::TestHost& host, double seconds) {
    EXPECT_GE(secondsToNextFrame(host), seconds - 0.001);
    EXPECT_LE(secondsToNextFrame(host), seconds + 1.0 / 60);
}

// One entry per draw operation, not per symbol: an effect that draws the symbol in two passes, as
// the variable colour does, gives two.
std::vector<float> symbolOpacities(ui::TestHost& host) {
    std::vector<float> opacities;
    for (const auto* symbol : host.displayList().all<ui::display::DrawSymbol>())
        opacities.push_back(symbol->primary.color.opacity);
    return opacities;
}

TEST(SymbolEffectTests, APulseFadesTheSymbolOutAndBackWithTheClock) {
    auto active = std::make_shared<Switch>();
    ui::TestHost host(Symbol{.active = active, .name = "sparkles"}, {.size = {60, 60}});
    EXPECT_EQ(symbolOpacities(host), std::vector<float>{1});
    expectFirstFrameOfTheBeatFrom(host, 1.0 / 30);  // thirty frames a second, every other beat
    host.advance(0.75s);
    // Guards the index on the next line, which would be undefined on an empty list.
    ASSERT_EQ(symbolOpacities(host).size(), 1u);
    EXPECT_NEAR(symbolOpacities(host)[0], 0.3, 0.01) << "faintest halfway through the 1.5 s cycle";
    host.advance(0.75s);
    EXPECT_NEAR(symbolOpacities(host)[0], 1, 0.01);

    active->setIsOn(false);
    // The clock now stands at 0.75 + 0.75 + 0.5 = 2 s, which is 0.5 s into the second cycle; the
    // check after switching on again relies on this.
    host.advance(0.5s);
    EXPECT_EQ(symbolOpacities(host), std::vector<float>{1});
    EXPECT_LT(secondsToNextFrame(host), 0) << "a still symbol asks for no frames";

    // Switched on again, the pulse stands where the clock's cycle stands (half a second into
    // it), as one left running would, not back at full strength.
    active->setIsOn(true);
    // Applies the change without moving the clock, so the phase is still 0.5 s.
    host.update();
    ASSERT_EQ(symbolOpacities(host).size(), 1u);
    // 0.7 is the full dip, from 1 to 0.3. A third of the way through the cycle a cosine fade has
    // gone (1 - cos 120°) / 2 = 0.75 of it, so the opacity is about 0.475.
    EXPECT_NEAR(symbolOpacities(host)[0], 1 - 0.7 * 0.75, 0.01);
}

struct BandCase {
    const char* name;
    double seconds;
    bool isRightToLeft;
    // Measured from the left edge in both layout directions, which is why the right-to-left rows
    // start at 0.6 to 1.
    double litStart, litEnd;  // fractions of the symbol's width
};

TEST(SymbolEffectTests, VariableColourLightsOneBandAfterAnotherInReadingOrder) {
    // Each band stays lit for a third of the 1.2 s cycle, or 0.4 s, and the times fall just after
    // a change: 0.45 is in the second band, 0.85 in the third, and 1.25 wraps round to 0.05 in the
    // first. The bands are not equally wide.
    const BandCase cases[] = {
        {"first band at the start", 0, false, 0, 0.4},
        {"second band after a third of the cycle", 0.45, false, 0.4, 0.6},
        {"third band", 0.85, false, 0.6, 1},
        {"first band again after the 1.2 s cycle", 1.25, false, 0, 0.4},
        {"right-to-left starts at the right", 0, true, 0.6, 1},
        {"right-to-left ends at the left", 0.85, true, 0, 0.4},
    };
    for (const BandCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto active = std::make_shared<Switch>();
        ui::TestHost host(Symbol{.active = active, .name = "ellipsis", .effect = ui::SymbolEffect::variableColor},
                          {.size = {60, 60}, .environment = [&](ui::EnvironmentValues& values) {
                               if (c.isRightToLeft)
                                   values.set<ui::LayoutDirectionKey>(ui::LayoutDirection::rightToLeft);
                           }});
        host.advance(std::chrono::duration<double>(c.seconds));
        const auto symbols = host.displayList().all<ui::display::DrawSymbol>();
        const auto clips = host.displayList().all<ui::display::PushClip>();
        // The symbol is drawn twice, each time under its own clip: first dimmed with the lit band
        // cut out by the even-odd rule, then at full strength inside the band. The indexes below
        // rely on this order.
        ASSERT_EQ(symbols.size(), 2u) << host.displayList().dump();
        ASSERT_EQ(clips.size(), 2u) << host.displayList().dump();
        const ui::Rect frame = symbols[0]->frame;
        EXPECT_NEAR(symbols[0]->primary.color.opacity, 0.3, 1e-6) << "the unlit bands dim";
        EXPECT_TRUE(clips[0]->isEvenOdd) << "and leave the lit band out";
        EXPECT_EQ(symbols[1]->primary.color.opacity, 1);
        const ui::Rect lit = clips[1]->path.boundingRect();
        EXPECT_NEAR(lit.minX(), frame.minX() + c.litStart * frame.width(), 1e-6);
        EXPECT_NEAR(lit.maxX(), frame.minX() + c.litEnd * frame.width(), 1e-6);
        // The next frame is the first of the window's beat once the next band lights, not before.
        const double intoBand = std::fmod(c.seconds, 0.4);
        // At 0.45 s, for example, the band has been lit for 0.05 s, so the next change is 0.35 s
        // away.
        expectFirstFrameOfTheBeatFrom(host, 0.4 - intoBand);
    }
}

TEST(SymbolEffectTests, ABounceLiftsTheSymbolThenRestsUntilTheNextHop) {
    auto active = std::make_shared<Switch>();
    ui::TestHost host(Symbol{.active = active, .name = "bell", .effect = ui::SymbolEffect::bounce}, {.size = {60, 60}});
    host.advance(0.225s);
    const auto lifts = host.displayList().all<ui::display::PushTransform>();
    ASSERT_EQ(lifts.size(), 1u) << host.displayList().dump();
    // The y axis points down, so a negative translation is a lift.
    EXPECT_LT(lifts.front()->transform.ty, 0) << "lifted at the top of the hop";
    host.advance(0.5s);
    // At 0.725 s the hop is over and the symbol is drawn with no transform at all, not with one of
    // zero.
    EXPECT_TRUE(host.displayList().all<ui::display::PushTransform>().empty());
    // Hops start 1.5 s apart, so the next frame is due in 0.775 s and none is asked for during the
    // rest.
    expectFirstFrameOfTheBeatFrom(host, 1.5 - 0.725);  // resting until the next hop
}

}  // namespace
