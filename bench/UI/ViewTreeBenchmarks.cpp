// Evaluation and layout of view trees of 1,000 to 50,000 views (the cost per view should not
// grow with the tree), of columns of cards laid out alone and side by side, of a lazy grid of
// 30,000 cells in an 800-point-high scroll view (reports how many cells were built), and a
// scroll step through plain stacks of 100 to 100,000 rows (the same cost at every length).

#include <algorithm>
#include <memory>

#include <benchmark/benchmark.h>

#include "Platform/Foundation/HeapRetention.h"
#include "Platform/UI/UI.h"

namespace {

// Measured under the allocator the application runs with: freed memory kept for what comes next.
[[maybe_unused]] const bool heapRetained = fnd::retainHeapMemory();

class Services final : public ui::WindowServices, public ui::Pasteboard, public ui::FileDialogs {
public:
    ui::Pasteboard& pasteboard() override { return *this; }
    ui::FileDialogs& fileDialogs() override { return *this; }
    bool openURL(const std::string&) override { return false; }
    void announce(const std::string&, ui::AnnouncementPriority) override {}
    void closeWindow() override {}
    std::optional<std::string> string() const override { return std::nullopt; }
    void setString(const std::string&) override {}
    void clearContents() override {}
    std::uint64_t changeCount() const override { return 0; }
    void present(const ui::FileDialogRequest&, std::function<void(std::vector<std::string>)>) override {}
};

class Model : public fnd::Observable {
public:
    int generation() const { return generation_; }
    void bump() { setProperty(generation_, generation_ + 1); }

private:
    int generation_ = 0;
};

// One row of a list: twelve views (stack, symbol, two texts in a stack, spacer, badge text,
// padding, background, modifiers).
struct Row : ui::Component<Row> {
    int index = 0;
    int generation = 0;
    ui::View body(ui::Context&) const {
        return ui::HStack({
                              ui::Image::system("star.fill"),
                              ui::VStack(ui::HorizontalAlignment::leading, 2,
                                         {ui::Text("Item " + std::to_string(index)).font(ui::Font::headline),
                                          ui::Text("Generation " + std::to_string(generation))
                                              .foregroundStyle(ui::ShapeStyle::secondary)}),
                              ui::Spacer(),
                              ui::Text(std::to_string(index % 100)).padding(4),
                          })
            .padding(8)
            .background(ui::Color::controlBackground, ui::RoundedRectangle(8, ui::RoundedCornerStyle::continuous));
    }
};

// A screen: a title bar over a scroll view of rows.
struct List : ui::Component<List> {
    std::shared_ptr<Model> model;
    int rows = 0;
    ui::View body(ui::Context&) const {
        const int generation = model->generation();
        return ui::VStack(0, {ui::Text("Components").font(ui::Font::title).padding(),
                              ui::ScrollView(ui::VStack(0, {ui::ForEach::indices(rows, [generation](int i) {
                                                            return Row{.index = i, .generation = generation};
                                                        })}))});
    }
};

// The time of evaluation and layout alone (the display list is made too), per frame.
class Stages {
public:
    void add(const ui::WindowRoot& window) {
        benchmark::DoNotOptimize(window.displayList().size());
        const ui::FrameStatistics& frame = window.statistics();
        evaluateAndLayout_ += frame.evaluationSeconds + frame.layoutSeconds;
        render_ += frame.renderSeconds;
        ++frames_;
    }
    double evaluateAndLayoutMs() const {
        return evaluateAndLayout_ * 1000 / double(std::max<std::int64_t>(1, frames_));
    }
    void report(benchmark::State& state) const {
        state.counters["evaluateAndLayoutMs"] = evaluateAndLayoutMs();
        state.counters["renderMs"] = render_ * 1000 / double(std::max<std::int64_t>(1, frames_));
    }

private:
    double evaluateAndLayout_ = 0;
    double render_ = 0;
    std::int64_t frames_ = 0;
};

// Views per row, as counted by the element tree (primitives and modifiers: the stacks, the
// symbol, three texts, the spacer, two paddings, the background and its shape, the font and
// foreground style modifiers).
constexpr int viewsPerRow = 12;
constexpr int rowCount = 5000 / viewsPerRow;

// A window's first frame of a list of `range(0)` views: every view is new, so the tree is
// evaluated and laid out whole. "nsPerView" is the time of both stages over the views built.
void FirstEvaluationAndLayoutOfViews(benchmark::State& state) {
    Services services;
    auto engine = std::make_shared<ui::FixedMetricsTextEngine>();
    auto model = std::make_shared<Model>();
    const int rows = int(state.range(0)) / viewsPerRow;
    Stages stages;
    std::uint64_t views = 0;
    for (auto _ : state) {
        auto window = std::make_unique<ui::WindowRoot>(List{.model = model, .rows = rows}, engine, services);
        window->setSize({800, 600});
        window->update();
        stages.add(*window);
        views = window->statistics().elementsCreated;
        // Tearing the tree down is not the frame's cost.
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
    stages.report(state);
    state.counters["views"] = double(views);
    state.counters["nsPerView"] = stages.evaluateAndLayoutMs() * 1e6 / double(std::max<std::uint64_t>(1, views));
}
BENCHMARK(FirstEvaluationAndLayoutOfViews)->Arg(1000)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

void ReEvaluationAndLayoutOf5000Views(benchmark::State& state) {
    Services services;
    auto engine = std::make_shared<ui::FixedMetricsTextEngine>();
    auto model = std::make_shared<Model>();
    ui::WindowRoot window(List{.model = model, .rows = rowCount}, engine, services);
    window.setSize({800, 600});
    window.update();
    Stages stages;
    for (auto _ : state) {
        model->bump();  // every row shows the generation: all of them change
        window.update();
        stages.add(window);
    }
    stages.report(state);
}
BENCHMARK(ReEvaluationAndLayoutOf5000Views)->Unit(benchmark::kMillisecond);

// A card as a kit sheet draws one: a title beside a spacer, wrapping text, a row of a symbol,
// a caption, a spacer and a count, padded on a rounded background.
ui::View card(int index) {
    return ui::VStack(
               ui::HorizontalAlignment::leading, 6,
               {ui::HStack(ui::VerticalAlignment::firstTextBaseline, 8,
                           {ui::Text("Card " + std::to_string(index)).font(ui::Font::headline), ui::Spacer(8),
                            ui::Image::system("xmark").padding(4)}),
                ui::Text("Orders leave our workshop within two days, well packed and insured."),
                ui::HStack({ui::Image::system("star.fill"), ui::Text("Caption").font(ui::Font::caption), ui::Spacer(),
                            ui::Text(std::to_string(index)).padding(4).background(ui::Color::gray, ui::Capsule())})})
        .padding(12)
        .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading})
        .background(ui::Color::controlBackground, ui::RoundedRectangle(12, ui::RoundedCornerStyle::continuous));
}

ui::View cardColumn(int first) {
    std::vector<ui::View> cards;
    for (int i = 0; i < 12; ++i) cards.push_back(card(first + i));
    return ui::VStack(ui::HorizontalAlignment::leading, 16, std::move(cards))
        .frame(386, std::nullopt, ui::Alignment::topLeading);
}

// Laying out columns side by side should cost about the sum of laying out each alone: the
// stack probes each column under several proposals, which measurement caching answers.
void LayoutOfColumns(benchmark::State& state) {
    Services services;
    auto engine = std::make_shared<ui::FixedMetricsTextEngine>();
    const int columns = int(state.range(0));
    double layoutSeconds = 0;
    std::int64_t views = 0;
    for (auto _ : state) {
        std::vector<ui::View> children;
        for (int column = 0; column < columns; ++column) children.push_back(cardColumn(column * 100));
        ui::WindowRoot window(ui::HStack(ui::VerticalAlignment::top, 28, std::move(children)).padding(32), engine,
                              services);
        window.setSize({1280, 1600});
        window.update();
        layoutSeconds += window.statistics().layoutSeconds;
        views = window.statistics().elementsCreated;
    }
    state.counters["layoutMs"] = layoutSeconds * 1000 / double(std::max<std::int64_t>(1, state.iterations()));
    state.counters["views"] = double(views);
}
BENCHMARK(LayoutOfColumns)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

struct Cell : ui::Component<Cell> {
    int index = 0;
    std::shared_ptr<std::int64_t> evaluations;
    ui::View body(ui::Context&) const {
        ++*evaluations;
        return ui::VStack({ui::Image::system("photo"), ui::Text(std::to_string(index)).font(ui::Font::caption)})
            .frame(std::nullopt, 80)
            .background(ui::Color::gray.opacity(0.2));
    }
};

void LazyGridOf30000CellsIn800PointScrollView(benchmark::State& state) {
    Services services;
    auto engine = std::make_shared<ui::FixedMetricsTextEngine>();
    auto evaluations = std::make_shared<std::int64_t>(0);
    std::int64_t lastFrameCells = 0;
    for (auto _ : state) {
        *evaluations = 0;
        ui::WindowRoot window(
            ui::ScrollView(ui::LazyVGrid(
                {ui::GridItem::adaptive(100)}, ui::HorizontalAlignment::center, 8,
                {ui::ForEach::indices(30000,
                                      [evaluations](int i) { return Cell{.index = i, .evaluations = evaluations}; })})),
            engine, services);
        window.setSize({1000, 800});
        window.update();
        lastFrameCells = *evaluations;
    }
    state.counters["cellsEvaluated"] = double(lastFrameCells);
}
BENCHMARK(LazyGridOf30000CellsIn800PointScrollView)->Unit(benchmark::kMillisecond);

// A wheel step through a plain (not lazy) stack of `range(0)` rows: no row's inputs change,
// so a step should cost what the rows on screen cost, not what all of them do, and the same
// at every length of the list. The wheel goes down a few steps and back up, so every step
// moves the content.
void ScrollStepOfPlainStack(benchmark::State& state) {
    Services services;
    auto engine = std::make_shared<ui::FixedMetricsTextEngine>();
    auto model = std::make_shared<Model>();
    ui::WindowRoot window(List{.model = model, .rows = int(state.range(0))}, engine, services);
    window.setSize({800, 600});
    window.update();
    Stages stages;
    std::int64_t step = 0;
    std::uint64_t bodies = 0;
    for (auto _ : state) {
        const double delta = (step++ / 20) % 2 == 0 ? 40 : -40;
        window.handleScroll({.location = {400, 300}, .deltaY = delta});
        window.update();
        bodies += window.statistics().bodiesEvaluated;
        stages.add(window);
    }
    stages.report(state);
    state.counters["bodiesPerStep"] = double(bodies) / double(std::max<std::int64_t>(1, step));
    state.counters["operations"] = double(window.displayList().size());
}
BENCHMARK(ScrollStepOfPlainStack)->Arg(100)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
