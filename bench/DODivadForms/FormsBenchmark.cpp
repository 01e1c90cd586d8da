#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "DODivadForms/PelyxTextField.h"
#include "FormsSheet.h"
#include "Platform/Foundation/Locale.h"
#include "Platform/Render/FrameDamage.h"
#include "Platform/Render/QtFramePainter.h"
#include "Platform/Render/Testing/HostCapture.h"
#include "Platform/UI/Controls/TextField.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/State.h"
#include "Platform/UI/Testing/TestHost.h"
#include "Platform/UI/WindowRoot.h"
#include "Platform/UI/WindowServices.h"

namespace {

// The sheet of every form control with one live text field above it, as a settings screen
// being filled in.
struct TypingScreen : ui::Component<TypingScreen> {
    ui::View body(ui::Context& cx) const {
        const ui::State<std::string> name = cx.state<std::string>("name", "");
        return ui::VStack({PelyxTextField(ui::Text("Display name"), name.binding(),
                                          {.validation = PelyxFieldValidation(
                                               {PelyxFieldRule::minLength(2), PelyxFieldRule::maxLength(40)}),
                                           .trigger = PelyxValidationTrigger::always})
                               .frame(360, std::nullopt)
                               .padding(12),
                           forms_sheet::formsSheet()});
    }
};

// The frames of one window drawn as the window host draws them: over the frame before, and
// only where the display list differs from the one that frame showed.
class WindowFrames {
public:
    explicit WindowFrames(ui::WindowRoot& window) : window_(window) {}

    const QImage& draw() {
        const std::uint64_t generation = window_.displayListGeneration();
        std::vector<QRect> damage;
        if (generation == drawnGeneration_ + 1 && !frame_.isNull()) {
            damage =
                damage_.between(window_.previousDisplayList(), drawnGeneration_, window_.displayList(), generation, 1);
        }
        if (generation != drawnGeneration_ || frame_.isNull())
            frame_ = render::paintFrame(window_.displayList(), window_.size(), 1, std::move(frame_), Qt::transparent,
                                        damage);
        drawnGeneration_ = generation;
        return frame_;
    }

private:
    ui::WindowRoot& window_;
    render::FrameDamage damage_;
    QImage frame_;
    std::uint64_t drawnGeneration_ = 0;
};

// Types into the focused field of the typing screen, one character per iteration, each shown
// in a frame by `draw`; every 30 characters the field is emptied, untimed, so its text stays
// short.
template <class Draw>
void typeIntoTypingScreen(benchmark::State& state, Draw&& draw) {
    const ui::Size size{forms_sheet::sheetSize.width, forms_sheet::sheetSize.height + 120};
    ui::TestHost host(TypingScreen{}, render::withQtText({.size = size}));
    host.find(ui::byLabel("Display name")).focus();
    host.update();
    draw(host.window());
    int typed = 0;
    for (auto _ : state) {
        if (++typed % 30 == 0) {
            state.PauseTiming();
            host.pressKey(ui::KeyEquivalent{'a'}, ui::EventModifiers::command);
            host.pressKey(ui::KeyEquivalent::delete_);
            host.update();
            draw(host.window());
            state.ResumeTiming();
        }
        host.typeText("e");
        host.update();
        benchmark::DoNotOptimize(draw(host.window()).constBits());
    }
}

// One keystroke in a focused text field of a busy screen, to the next rendered frame: the
// character handled, the screen evaluated and laid out again, the frame drawn again where it
// changed. The budget is 4 ms.
void keystrokeToNextFrame(benchmark::State& state) {
    std::unique_ptr<WindowFrames> frames;
    typeIntoTypingScreen(state, [&](ui::WindowRoot& window) -> const QImage& {
        if (!frames) frames = std::make_unique<WindowFrames>(window);
        return frames->draw();
    });
}
BENCHMARK(keystrokeToNextFrame)->Unit(benchmark::kMillisecond);

// The same keystroke with the whole frame drawn again, as a host without damage would.
void keystrokeToNextWholeFrame(benchmark::State& state) {
    QImage frame;
    typeIntoTypingScreen(state, [&](ui::WindowRoot& window) -> const QImage& {
        frame = render::paintFrame(window.displayList(), window.size(), 1, std::move(frame));
        return frame;
    });
}
BENCHMARK(keystrokeToNextWholeFrame)->Unit(benchmark::kMillisecond);

// A form of 200 text fields, each with rules checked on every render.
ui::View validatedForm(int generation) {
    const PelyxFieldValidation rules(
        {PelyxFieldRule::required(), PelyxFieldRule::minLength(3), PelyxFieldRule::maxLength(40)});
    std::vector<ui::View> fields;
    for (int index = 0; index < 200; ++index) {
        const std::string text = (index + generation) % 7 == 0 ? "" : "value " + std::to_string(index);
        fields.push_back(PelyxTextField(
            ui::Text("Field " + std::to_string(index)), ui::Binding<std::string>::constant(text),
            {.helper = ui::Text("Helper"), .validation = rules, .trigger = PelyxValidationTrigger::always}));
    }
    return ui::ScrollView(ui::VStack(ui::HorizontalAlignment::leading, 12, std::move(fields)).padding(16));
}

std::unique_ptr<ui::WindowRoot> formWindow() {
    auto window =
        std::make_unique<ui::WindowRoot>(validatedForm(0), render::sharedTextEngine(), ui::WindowServices::current());
    window->setSize({480, 800});
    window->update();
    return window;
}

// The form of 200 validated fields after its values change (the owner's model re-rendered):
// every field's rules evaluated, the form reconciled and laid out. The budget is 4 ms.
void validatedFormOf200FieldsEvaluatesAndLaysOut(benchmark::State& state) {
    const auto window = formWindow();
    int generation = 0;
    for (auto _ : state) {
        window->setRootView(validatedForm(++generation));
        window->update();
        benchmark::DoNotOptimize(window->displayList().size());
    }
}
BENCHMARK(validatedFormOf200FieldsEvaluatesAndLaysOut)->Unit(benchmark::kMillisecond);

// The same form shown for the first time: every field evaluated and laid out from nothing.
void validatedFormOf200FieldsFirstLayout(benchmark::State& state) {
    for (auto _ : state) {
        const auto window = formWindow();
        benchmark::DoNotOptimize(window->displayList().size());
    }
}
BENCHMARK(validatedFormOf200FieldsFirstLayout)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The same 200 fields as the platform's bare text fields, without the kit's frame or rules:
// what the platform alone costs, to read the kit's figure against.
void platformTextFieldsAloneForComparison(benchmark::State& state) {
    auto make = [](int generation) {
        std::vector<ui::View> fields;
        for (int index = 0; index < 200; ++index)
            fields.push_back(
                ui::TextField("Field " + std::to_string(index),
                              ui::Binding<std::string>::constant("value " + std::to_string(index + generation))));
        return ui::ScrollView(ui::VStack(ui::HorizontalAlignment::leading, 12, std::move(fields)).padding(16));
    };
    auto window = std::make_unique<ui::WindowRoot>(make(0), render::sharedTextEngine(), ui::WindowServices::current());
    window->setSize({480, 800});
    window->update();
    int generation = 0;
    for (auto _ : state) {
        window->setRootView(make(++generation));
        window->update();
    }
}
BENCHMARK(platformTextFieldsAloneForComparison)->Unit(benchmark::kMillisecond);

}  // namespace
