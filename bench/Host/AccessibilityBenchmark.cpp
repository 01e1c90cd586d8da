#include <QAccessible>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Platform/Host/Application.h"
#include "Platform/Host/internal/AccessibilityBridge.h"
#include "Platform/UI/UI.h"
#include "bench/Host/BenchmarkApplication.h"

namespace {

class Counter : public fnd::Observable {
public:
    int value() const { return value_; }
    void advance() { setProperty(value_, value_ + 1); }

private:
    int value_ = 0;
};

// Forty rows of a symbol, a text and a button, and a count that changes every frame.
struct Rows : ui::Component<Rows> {
    std::shared_ptr<Counter> counter;

    ui::View body(ui::Context&) const {
        std::vector<ui::View> rows{ui::Text("Count " + std::to_string(counter->value()))};
        for (int index = 0; index < 40; ++index) {
            rows.push_back(ui::HStack(8, {ui::Image::system("star.fill"), ui::Text("Row " + std::to_string(index)),
                                          ui::Spacer(), ui::Button("Open", [] {})}));
        }
        return ui::ScrollView(ui::VStack(4, std::move(rows)).padding(20));
    }
};

// One frame of a window whose count changed, with nobody listening (0: the tree is neither
// built nor compared) and with a screen reader that has read the window (1: the changed name
// is found and sent).
void frameOfAWindowReadByAScreenReader(benchmark::State& state) {
    host::bench::ensureApplication();
    const bool isListening = state.range(0) == 1;
    int events = 0;
    if (isListening) {
        host::AccessibilityBridge::setTestListener([&events](QAccessibleEvent&) { ++events; });
    }
    {
        host::Application application;
        auto counter = std::make_shared<Counter>();
        host::Window& window =
            application.openWindow(Rows{.counter = counter}, {.title = "Rows", .defaultSize = {800, 600}});
        window.renderNow();
        if (isListening) {
            QAccessible::queryAccessibleInterface(window.contentWidget())->childCount();
        }
        for (auto _ : state) {
            counter->advance();
            window.renderNow();
        }
        state.counters["eventsPerFrame"] = double(events) / double(state.iterations());
    }
    host::AccessibilityBridge::setTestListener(nullptr);
}
BENCHMARK(frameOfAWindowReadByAScreenReader)->ArgName("listening")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
