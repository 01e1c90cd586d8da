// Looks that move with the clock (symbol effects, indeterminate progress) stand where the clock
// says: evaluated again whole, under another root environment, made again (the window built
// anew) or switched off and back on, a look draws at that instant what it drew just before.

#include <chrono>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "Platform/Foundation/Locale.h"
#include "Platform/Foundation/Observable.h"
#include "Platform/UI/Testing/Rebuilder.h"
#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/UI.h"

using namespace std::chrono_literals;

namespace {

// Whether the look moves (a symbol effect active, a progress indeterminate).
class Motion : public fnd::Observable {
public:
    bool isOn() const { return isOn_; }
    void setIsOn(bool value) { setProperty(isOn_, value); }

private:
    bool isOn_ = true;
};

struct Look {
    const char* name;
    std::function<ui::View(bool isMoving)> view;
};

ui::View symbol(const char* name, ui::SymbolEffect effect, bool isMoving) {
    return ui::Image::system(name).foregroundStyle(ui::Color::red).symbolEffect(effect, isMoving);
}

const Look looks[] = {
    {"pulse", [](bool isMoving) { return symbol("sparkles", ui::SymbolEffect::pulse, isMoving); }},
    {"variable colour", [](bool isMoving) { return symbol("ellipsis", ui::SymbolEffect::variableColor, isMoving); }},
    {"bounce", [](bool isMoving) { return symbol("bell", ui::SymbolEffect::bounce, isMoving); }},
    {"spinner",
     [](bool isMoving) { return isMoving ? ui::ProgressView() : ui::ProgressView(std::optional<double>(0.5)); }},
    {"sweeping bar",
     [](bool isMoving) {
         return (isMoving ? ui::ProgressView() : ui::ProgressView(std::optional<double>(0.5)))
             .progressViewStyle(ui::LinearProgressViewStyle{})
             .frame(100, std::nullopt);
     }},
};

struct Shown : ui::Component<Shown> {
    std::shared_ptr<Motion> motion;
    const Look* look = nullptr;
    ui::View body(ui::Context&) const { return look->view(motion->isOn()).padding(10); }
};

struct Stage {
    std::shared_ptr<Motion> motion = std::make_shared<Motion>();
    std::shared_ptr<ui::Rebuilder> rebuilder = std::make_shared<ui::Rebuilder>();
};

struct Event {
    const char* name;
    std::function<void(Stage&, ui::TestHost&)> apply;
};

TEST(AnimationPhaseTests, ALookMovingWithTheClockDrawsAtAnInstantWhatItDrewJustBefore) {
    const Event events[] = {
        {"evaluated again whole", [](Stage& stage, ui::TestHost&) { stage.rebuilder->evaluateWhole(); }},
        {"another locale at the root",
         [](Stage&, ui::TestHost& host) {
             host.updateEnvironment(
                 [](ui::EnvironmentValues& values) { values.set<ui::LocaleKey>(fnd::Locale("fr_FR")); });
         }},
        {"made again", [](Stage& stage, ui::TestHost&) { stage.rebuilder->buildAgain(); }},
        {"switched off and back on",
         [](Stage& stage, ui::TestHost& host) {
             stage.motion->setIsOn(false);
             host.update();
             stage.motion->setIsOn(true);
         }},
    };
    for (const Look& look : looks) {
        for (const Event& event : events) {
            SCOPED_TRACE(std::string(look.name) + ", " + event.name);
            Stage stage;
            ui::TestHost host(stage.rebuilder->around(Shown{.motion = stage.motion, .look = &look}),
                              {.size = {120, 60}});
            const std::string atStart = host.displayList().dump();
            // Past a whole cycle of every look and into the next: a look counted from when it
            // was made, or from the evaluation, stands elsewhere.
            host.advance(1.6s);
            const std::string before = host.displayList().dump();
            ASSERT_NE(before, atStart) << "the look moves";
            event.apply(stage, host);
            host.update();
            EXPECT_EQ(host.displayList().dump(), before);
        }
    }
}

// A blink started as the view appears, repeating for ever (a text caret).
struct Blink : ui::Component<Blink> {
    ui::View body(ui::Context& cx) const {
        const auto isDimmed = cx.state<bool>("isDimmed", false);
        return ui::Rectangle()
            .fill(ui::Color::red)
            .frame(2, 20)
            .opacity(isDimmed.get() ? 0.15 : 1)
            .onAppear([isDimmed] {
                ui::withAnimation(ui::Animation::easeInOut(0.55).repeatForever(true), [&] { isDimmed.set(true); });
            });
    }
};

// Kept through an evaluation, a repeating animation runs on: neither a whole evaluation nor
// another root environment starts it again or stops it.
TEST(AnimationPhaseTests, ARepeatingAnimationRunsOnThroughAWholeEvaluation) {
    for (const bool changesTheEnvironment : {false, true}) {
        SCOPED_TRACE(changesTheEnvironment ? "another locale at the root" : "evaluated again whole");
        const auto rebuilder = std::make_shared<ui::Rebuilder>();
        ui::TestHost host(rebuilder->around(Blink{}), {.size = {40, 40}});
        host.advance(0.8s);
        const std::string before = host.displayList().dump();
        if (changesTheEnvironment)
            host.updateEnvironment(
                [](ui::EnvironmentValues& values) { values.set<ui::LocaleKey>(fnd::Locale("fr_FR")); });
        else
            rebuilder->evaluateWhole();
        host.update();
        EXPECT_EQ(host.displayList().dump(), before);
        host.advance(0.2s);
        EXPECT_NE(host.displayList().dump(), before) << "still blinking";
    }
}

}  // namespace
