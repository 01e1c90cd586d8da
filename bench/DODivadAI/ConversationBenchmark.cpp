#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "AISheet.h"
#include "DODivadAI/PelyxChatBlocks.h"
#include "DODivadAI/PelyxChatBubble.h"
#include "Platform/Render/Capture.h"
#include "Platform/Render/QtFramePainter.h"
#include "Platform/UI/ForEach.h"
#include "Platform/UI/LazyStack.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/WindowRoot.h"
#include "Platform/UI/WindowServices.h"

namespace {

constexpr ui::Size windowSize{900, 800};

// The messages of a long conversation: questions, plain answers and answers with code and a
// quote, in turn.
std::vector<PelyxChatMessage> conversation(int count) {
    std::vector<PelyxChatMessage> messages;
    for (int index = 0; index < count; ++index) {
        const std::string id = "m" + std::to_string(index);
        switch (index % 3) {
            case 0:
                messages.emplace_back(id, PelyxChatRole::user,
                                      "Question " + std::to_string(index) + ": what changed in the Harbour Yard note?");
                break;
            case 1:
                messages.emplace_back(
                    id, PelyxChatRole::assistant,
                    "Occupancy held at 94 % over the quarter. Net rent rose 2.1 %, slightly under plan, and two "
                    "leases come up for renewal in October.");
                break;
            default:
                messages.emplace_back(id, PelyxChatRole::assistant,
                                      "The note says:\n> Net rent rose 2.1 % over the quarter.\nAs a "
                                      "filter:\n```swift\nlet growth = rent\n"
                                      "    .change(over: .quarter)\n```");
        }
    }
    return messages;
}

// A bubble that counts the evaluations of its body.
struct CountedBubble : ui::Component<CountedBubble> {
    PelyxChatMessage message;
    std::shared_ptr<std::int64_t> evaluations;

    ui::View body(ui::Context&) const {
        ++*evaluations;
        return PelyxChatBubble{.message = message};
    }
};

ui::View transcript(const std::vector<PelyxChatMessage>& messages, const std::shared_ptr<std::int64_t>& evaluations) {
    return ui::ScrollView(ui::LazyVStack(ui::HorizontalAlignment::leading, 12,
                                         {ui::ForEach(messages, &PelyxChatMessage::id,
                                                      [evaluations](const PelyxChatMessage& message) {
                                                          return CountedBubble{.message = message,
                                                                               .evaluations = evaluations};
                                                      })})
                              .padding(16));
}

// One frame of a conversation of 1,000 messages while the user scrolls it with the wheel: the
// scroll, the evaluation of the bubbles that come into view, layout, the display list and the
// picture at 1x. The budget is 8 ms a frame; `bubblesEvaluatedPerFrame` shows that only the
// bubbles in view (and a small margin) are built.
void scrollingAConversationOf1000Messages(benchmark::State& state) {
    const auto messages = conversation(1000);
    auto evaluations = std::make_shared<std::int64_t>(0);
    ui::WindowRoot window(transcript(messages, evaluations), render::sharedTextEngine(), ui::WindowServices::current());
    window.setSize(windowSize);
    window.update();
    QImage frame = render::paintFrame(window.displayList(), windowSize, 1);
    *evaluations = 0;
    int step = 0;
    for (auto _ : state) {
        // Down for 400 frames, then back up, so the wheel never rests against an end.
        const double delta = (step++ / 400) % 2 == 0 ? 45 : -45;
        window.handleScroll({.location = {windowSize.width / 2, windowSize.height / 2}, .deltaX = 0, .deltaY = delta});
        window.update();
        frame = render::paintFrame(window.displayList(), windowSize, 1, std::move(frame));
        benchmark::DoNotOptimize(frame.constBits());
    }
    state.counters["bubblesEvaluatedPerFrame"] =
        double(*evaluations) / double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["messages"] = double(messages.size());
}
BENCHMARK(scrollingAConversationOf1000Messages)->Unit(benchmark::kMillisecond);

// The first frame of the same conversation, shown at its top.
void firstFrameOfAConversationOf1000Messages(benchmark::State& state) {
    const auto messages = conversation(1000);
    auto evaluations = std::make_shared<std::int64_t>(0);
    for (auto _ : state) {
        *evaluations = 0;
        ui::WindowRoot window(transcript(messages, evaluations), render::sharedTextEngine(),
                              ui::WindowServices::current());
        window.setSize(windowSize);
        window.update();
        benchmark::DoNotOptimize(render::paintFrame(window.displayList(), windowSize, 1).constBits());
    }
    state.counters["bubblesEvaluated"] = double(*evaluations);
}
BENCHMARK(firstFrameOfAConversationOf1000Messages)->Unit(benchmark::kMillisecond);

// Reading a message of a megabyte into blocks: paragraphs, quotes and fenced code in turn.
// The budget is 10 ms.
void readingAMegabyteMessageIntoBlocks(benchmark::State& state) {
    std::string text;
    while (text.size() < 1'000'000)
        text +=
            "Occupancy held at 94 % over the quarter; net rent rose 2.1 %.\n\n> Two leases come up for renewal.\n"
            "```swift\nlet growth = rent\n    .change(over: .quarter)\n```\n";
    std::size_t blocks = 0;
    for (auto _ : state) {
        const auto read = PelyxChatBlocks::parse(text);
        blocks = read.size();
        benchmark::DoNotOptimize(read.data());
    }
    state.counters["blocks"] = double(blocks);
    state.SetBytesProcessed(state.iterations() * std::int64_t(text.size()));
}
BENCHMARK(readingAMegabyteMessageIntoBlocks)->Unit(benchmark::kMillisecond);

// The first frame of the sheet of every AI component, as the screenshot test draws it.
void firstFrameOfTheAISheet(benchmark::State& state) {
    for (auto _ : state) {
        ui::WindowRoot window(ai_sheet::aiSheet(), render::sharedTextEngine(), ui::WindowServices::current());
        window.setSize(ai_sheet::sheetSize);
        window.update();
        benchmark::DoNotOptimize(render::paintFrame(window.displayList(), ai_sheet::sheetSize, 1).constBits());
    }
}
BENCHMARK(firstFrameOfTheAISheet)->Unit(benchmark::kMillisecond);

}  // namespace
