// The walk the example screens' tests run: it must reach every kind of control (buttons,
// toggles, sliders, what a sheet or a revealed section holds, text fields typed into) and
// report, by name, a control whose act throws, work that never ends, an act after which the
// screen shows something else than it shows evaluated whole, and nothing at all for a screen
// that behaves.

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "DODivadExamples/tests/support/ExampleTestSupport.h"
#include "Platform/Foundation/Task.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Component.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Controls/Slider.h"
#include "Platform/UI/Controls/TextField.h"
#include "Platform/UI/Controls/Toggle.h"
#include "Platform/UI/Presentations/Sheet.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

namespace {

using namespace std::chrono_literals;

// What a control of the sample screen does when acted on.
enum class Fault { none, throws, neverEnds, isMissed };

// A count shown by a view that reads it where the window cannot see the read: only an evaluation
// of the view itself shows a change, which a partial update never makes.
struct UnseenCount : ui::Component<UnseenCount> {
    std::shared_ptr<int> count;
    ui::View body(ui::Context&) const { return ui::Text("Count" + std::string(std::size_t(*count), '+')); }
    bool operator==(const UnseenCount&) const = default;
};

// A screen with a plain button, a toggle, a slider, a button revealing another, a sheet with a
// button of its own and a text field; `faulty` names the one that misbehaves. Every act is logged.
struct SampleScreen : ui::Component<SampleScreen> {
    std::string faulty;
    Fault fault = Fault::none;
    std::shared_ptr<std::set<std::string>> acted = std::make_shared<std::set<std::string>>();
    std::shared_ptr<int> unseen = std::make_shared<int>(0);

    ui::View body(ui::Context& cx) const {
        auto isOn = cx.state<bool>("on", false);
        auto level = cx.state<double>("level", 0.5);
        auto isRevealed = cx.state<bool>("revealed", false);
        auto showsSheet = cx.state<bool>("sheet", false);
        auto runs = cx.state<int>("runs", 0);
        auto note = cx.state<std::string>("note", "");
        const auto act = [*this, runs](const std::string& name) {
            acted->insert(name);
            if (name != faulty) return;
            if (fault == Fault::throws) throw std::runtime_error("broken " + name);
            if (fault == Fault::neverEnds) runs.set(runs.get() + 1);
            if (fault == Fault::isMissed) ++*unseen;
        };
        std::vector<ui::View> rows{
            ui::Button("Plain", [act] { act("Plain"); }),
            ui::Toggle("Switch", ui::Binding<bool>([isOn] { return isOn.get(); },
                                                   [isOn, act](const bool& value) {
                                                       act("Switch");
                                                       isOn.set(value);
                                                   })),
            ui::Slider(ui::Binding<double>([level] { return level.get(); },
                                           [level, act](const double& value) {
                                               act("Level");
                                               level.set(value);
                                           }),
                       {0, 1})
                .accessibilityLabel("Level"),
            ui::Button("Reveal", [isRevealed] { isRevealed.set(true); }),
            ui::Button("Open sheet", [showsSheet] { showsSheet.set(true); })
                .sheet(showsSheet.binding(),
                       [act] { return ui::View(ui::Button("Inside", [act] { act("Inside"); })); }),
            ui::TextField("Note", ui::Binding<std::string>([note] { return note.get(); },
                                                           [note, act](const std::string& value) {
                                                               act("Note");
                                                               note.set(value);
                                                           })),
            UnseenCount{.count = unseen},
        };
        if (isRevealed.get()) rows.push_back(ui::Button("Hidden", [act] { act("Hidden"); }));
        // Work started by an act that keeps going for as long as the screen is shown.
        ui::View screen = ui::VStack(std::move(rows));
        if (runs.get() > 0)
            screen = screen.task([]() -> fnd::Task {
                for (;;) co_await fnd::sleep(1s);
            });
        return screen;
    }
};

struct WalkCase {
    std::string faulty;
    Fault fault;
    std::string reported;  // in the failure's message; empty: no failure
};

TEST(ExampleWalkTests, ReachesEveryControlAndReportsTheOneThatMisbehaves) {
    const std::vector<WalkCase> cases{
        {"", Fault::none, ""},
        {"Plain", Fault::throws, "button \"Plain\" threw: broken Plain"},
        {"Switch", Fault::throws, "\"Switch\" threw"},
        {"Level", Fault::throws, "\"Level\" threw"},
        {"Hidden", Fault::throws, "button \"Reveal\" > button \"Hidden\" threw"},
        {"Inside", Fault::throws, "button \"Open sheet\" > button \"Inside\" threw"},
        {"Plain", Fault::neverEnds, "does not come to rest"},
        {"Plain", Fault::isMissed, "after button \"Plain\", layout of"},
        {"Note", Fault::isMissed, "after typing into textField \"Note\", layout of"},
    };
    for (const WalkCase& each : cases) {
        SCOPED_TRACE(each.faulty + " " + each.reported);
        SampleScreen screen{.faulty = each.faulty, .fault = each.fault};
        testing::TestPartResultArray failures;
        {
            testing::ScopedFakeTestPartResultReporter reporter(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
            example_test::walk(screen, {.name = "sample", .patience = 10s});
        }
        EXPECT_EQ(*screen.acted, (std::set<std::string>{"Plain", "Switch", "Level", "Hidden", "Inside", "Note"}));
        if (each.reported.empty()) {
            for (int index = 0; index < failures.size(); ++index)
                ADD_FAILURE() << failures.GetTestPartResult(index).message();
            continue;
        }
        ASSERT_GE(failures.size(), 1);
        const std::string message = failures.GetTestPartResult(0).message();
        EXPECT_NE(message.find("sample: "), std::string::npos) << message;
        EXPECT_NE(message.find(each.reported), std::string::npos) << message;
        if (each.fault == Fault::isMissed) EXPECT_NE(message.find("Text \"Count+"), std::string::npos) << message;
    }
}

}  // namespace
