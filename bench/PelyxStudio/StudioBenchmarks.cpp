// Start to the first frame of a studio window, an inspector edit to the next frame of the
// component's screen, and switching components, measured through the desktop host and the
// Qt renderer on Qt's offscreen platform.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QEventLoop>
#include <QPoint>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "PelyxStudio/StudioApplication.h"
#include "PelyxStudioKit/Descriptors/DescriptorRegistry.h"
#include "PelyxStudioKit/Playground/PlaygroundDocument.h"
#include "PelyxStudioKit/Views/Commands/StudioModelKey.h"
#include "Platform/Foundation/Files.h"
#include "Platform/Foundation/MainActor.h"
#include "Platform/Host/Window.h"
#include "bench/Host/BenchmarkApplication.h"

extern char** environ;

namespace {

// A headless application whose settings and data stay in a temporary folder.
struct Headless {
    Headless() {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
        ::setenv("XDG_DATA_HOME", folder.c_str(), 1);
        static int argumentCount = 1;
        static char name[] = "studio_benchmarks";
        static char* arguments[] = {name, nullptr};
        qt = std::make_unique<QApplication>(argumentCount, arguments);
        application = std::make_unique<host::Application>();
    }
    std::vector<std::string> arguments(std::vector<std::string> options) const {
        options.insert(options.begin(), {"PelyxStudio", "-studioDataDirectory", folder});
        return options;
    }

    std::string folder = fnd::Files::makeTemporaryDirectory("studio-bench-").value();
    std::unique_ptr<QApplication> qt;
    std::unique_ptr<host::Application> application;
};

// Made by the first benchmark that needs it and ended by main before the program exits: Qt
// widgets destroyed with the statics would outlive Qt's own thread data.
std::unique_ptr<Headless>& headlessInstance() {
    static std::unique_ptr<Headless> instance;
    return instance;
}

Headless& headless() {
    if (!headlessInstance()) headlessInstance() = std::make_unique<Headless>();
    return *headlessInstance();
}

void closeAll(host::Application& application) {
    for (host::Window* window : application.windows()) window->close();
    QCoreApplication::processEvents();
}

std::shared_ptr<StudioModel> modelOf(host::Window& window) {
    return *window.root().focusedValues().get<StudioModelKey>();
}

const ui::AccessibilityNode* find(const ui::AccessibilityNode& node, const std::string& identifier) {
    if (node.identifier == identifier) return &node;
    for (const ui::AccessibilityNode& child : node.children)
        if (const auto* found = find(child, identifier)) return found;
    return nullptr;
}

// The adjustable element labelled `label` (a slider or a stepper), depth first.
const ui::AccessibilityNode* findAdjustable(const ui::AccessibilityNode& node, const std::string& label) {
    if (node.isAdjustable && node.label == label) return &node;
    for (const ui::AccessibilityNode& child : node.children)
        if (const auto* found = findAdjustable(child, label)) return found;
    return nullptr;
}

// Building the catalogue of every registered component, which the first window does once.
void BM_CatalogueBuild(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<ComponentDescriptor> descriptors;
        for (DescriptorBuilder builder : DescriptorRegistry::builders()) descriptors.push_back(builder());
        benchmark::DoNotOptimize(ComponentCatalog(std::move(descriptors)));
    }
}
BENCHMARK(BM_CatalogueBuild)->Unit(benchmark::kMillisecond);

// A new window with its model and stores, evaluated, laid out and drawn once: on Home, and on
// a component's screen as the run command's example opens it.
void BM_WindowToFirstFrame(benchmark::State& state, std::vector<std::string> options) {
    Headless& app = headless();
    StudioApplication studio(*app.application, app.arguments(std::move(options)));
    for (auto _ : state) {
        host::Window& window = studio.openWindow();
        window.renderNow();
        state.PauseTiming();
        closeAll(*app.application);
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(BM_WindowToFirstFrame, home, std::vector<std::string>{})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowToFirstFrame, component,
                  std::vector<std::string>{"-studioComponent", "pelyx-button", "-studioTab", "code"})
    ->Unit(benchmark::kMillisecond);

// One inspector edit (the button's loading switch) to the next drawn frame of its screen.
void BM_InspectorEditToNextFrame(benchmark::State& state) {
    Headless& app = headless();
    StudioApplication studio(*app.application, app.arguments({"-studioComponent", "pelyx-button"}));
    host::Window& window = studio.openWindow();
    window.renderNow();
    for (auto _ : state) {
        // Finding the switch builds the accessibility tree, which a person's edit does not.
        state.PauseTiming();
        const ui::AccessibilityNode* loading = find(window.root().accessibilityTree().root, "inspector-loading");
        state.ResumeTiming();
        if (!loading) {
            state.SkipWithError("no loading switch");
            break;
        }
        window.root().performAccessibilityAction(loading->elementId, ui::AccessibilityActionKind::activate);
        window.renderNow();
    }
    closeAll(*app.application);
}
BENCHMARK(BM_InspectorEditToNextFrame)->Unit(benchmark::kMillisecond);

// One step of a number in the playground's element editor to the next drawn frame: the
// selected button group's count, up and down in turn. A slider's step takes the same path (the
// document edit, its save scheduled, the canvas, outline and editor drawn again). The save
// runs at the end of the turn of the main loop, after the frame, and is not timed: a drag
// writes the file once per turn however many steps the turn held.
void BM_PlaygroundNumberEditToNextFrame(benchmark::State& state) {
    Headless& app = headless();
    StudioApplication studio(*app.application, app.arguments({"-studioSection", "playground"}));
    host::Window& window = studio.openWindow();
    window.renderNow();
    auto model = modelOf(window);
    const PlaygroundNode group = PlaygroundNode::makeComponent("pelyx-button-group");
    model->modifyPlayground([&](PlaygroundDocument& document) { (void)document.insert(group, document.root.id); });
    model->setSelectedNodeID(group.id);
    window.renderNow();
    bool isUp = true;
    for (auto _ : state) {
        // Finding the count builds the accessibility tree, which a person's edit does not.
        state.PauseTiming();
        const ui::AccessibilityNode* count = findAdjustable(window.root().accessibilityTree().root, "Buttons");
        state.ResumeTiming();
        if (!count) {
            state.SkipWithError("no count in the element editor");
            break;
        }
        window.root().performAccessibilityAction(
            count->elementId, isUp ? ui::AccessibilityActionKind::increment : ui::AccessibilityActionKind::decrement);
        isUp = !isUp;
        window.renderNow();
        state.PauseTiming();
        fnd::MainActor::shared().runUntilIdle();
        state.ResumeTiming();
    }
    closeAll(*app.application);
}
BENCHMARK(BM_PlaygroundNumberEditToNextFrame)->Unit(benchmark::kMillisecond);

// Selecting another component (its fresh screen replaces the last) to the next drawn frame.
void BM_SwitchComponentToNextFrame(benchmark::State& state) {
    Headless& app = headless();
    StudioApplication studio(*app.application, app.arguments({"-studioComponent", "pelyx-button"}));
    host::Window& window = studio.openWindow();
    window.renderNow();
    auto model = modelOf(window);
    bool isCard = false;
    for (auto _ : state) {
        isCard = !isCard;
        model->selectComponent(isCard ? "pelyx-card" : "pelyx-button");
        window.renderNow();
    }
    closeAll(*app.application);
}
BENCHMARK(BM_SwitchComponentToNextFrame)->Unit(benchmark::kMillisecond);

// Runs `arguments` (the program first, looked up on the PATH) to its end; whether it ran and
// succeeded.
bool runToEnd(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (::posix_spawnp(&child, argv.front(), nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The catalogue's rows whose middle lies within the window, top first, by component id, with
// that middle in pixels from the corner of the window's top-level widget.
void visibleRows(host::Window& window, const ui::AccessibilityNode& node,
                 std::vector<std::pair<std::string, QPoint>>& rows) {
    const std::string prefix = "component-";
    if (node.identifier.starts_with(prefix)) {
        const ui::Size size = window.contentSize();
        const double x = node.frame.x() + node.frame.width() / 2;
        const double y = node.frame.y() + node.frame.height() / 2;
        if (x >= 0 && y >= 0 && x < size.width && y < size.height)
            rows.emplace_back(node.identifier.substr(prefix.size()),
                              window.contentWidget()->mapTo(window.widget(), QPoint(int(x), int(y))));
    }
    for (const ui::AccessibilityNode& child : node.children) visibleRows(window, child, rows);
}

// A click of the X server's own pointer (xdotool, through the server's test extension) on
// another component in the catalogue, to the first image of its screen handed to the X
// server; components alternate. Wall time of each click, with the median, the fastest and the
// slowest as counters. xdotool has sent the click and ended before the clock starts, while
// the studio waits, so the time is the studio's alone: the events read, the selection, the
// new screen evaluated, laid out, painted and shown. Needs QT_QPA_PLATFORM=xcb with DISPLAY
// set (an Xvfb server) and xdotool on the PATH; skipped otherwise.
void BM_ClickOnAnotherComponentToImageOnXServer(benchmark::State& state) {
    if (qEnvironmentVariable("QT_QPA_PLATFORM") != "xcb") {
        state.SkipWithError("needs QT_QPA_PLATFORM=xcb and an X server");
        return;
    }
    Headless& app = headless();
    StudioApplication studio(*app.application, app.arguments({"-studioComponent", "pelyx-button"}));
    host::Window& window = studio.openWindow();
    host::bench::runEventLoopFor(std::chrono::milliseconds(800));  // mapped, exposed, first frames
    auto model = modelOf(window);
    const std::string windowID = std::to_string(window.widget()->winId());
    std::vector<std::pair<std::string, QPoint>> rows;
    visibleRows(window, window.root().accessibilityTree().root, rows);
    // Two rows in sight, neither of them the component shown.
    std::erase_if(rows, [&](const auto& row) { return row.first == model->selectedComponentID(); });
    if (rows.size() < 2) {
        state.SkipWithError("fewer than two other rows in sight");
        return;
    }
    std::vector<double> milliseconds;
    std::size_t clicks = 0;
    for (auto _ : state) {
        const auto& [target, point] = rows[clicks++ % 2];
        if (!runToEnd({"xdotool", "mousemove", "--window", windowID, std::to_string(point.x()),
                       std::to_string(point.y()), "click", "1"})) {
            state.SkipWithError("xdotool failed");
            break;
        }
        const auto start = std::chrono::steady_clock::now();
        // The image counted is the first shown after the turn of the loop that changed the
        // selection began.
        std::optional<std::uint64_t> shownBeforeChange;
        while (std::chrono::steady_clock::now() - start < std::chrono::seconds(2)) {
            const std::uint64_t shown = window.imagesShown();
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            if (!shownBeforeChange && model->selectedComponentID() == target) shownBeforeChange = shown;
            if (shownBeforeChange && window.imagesShown() > *shownBeforeChange) break;
        }
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!shownBeforeChange || window.imagesShown() == *shownBeforeChange) {
            state.SkipWithError("the click did not change the screen");
            break;
        }
        state.SetIterationTime(elapsed);
        milliseconds.push_back(elapsed * 1e3);
        state.PauseTiming();
        host::bench::runEventLoopFor(std::chrono::milliseconds(150));  // the hover and the press settle
        state.ResumeTiming();
    }
    if (!milliseconds.empty()) {
        std::sort(milliseconds.begin(), milliseconds.end());
        state.counters["medianMs"] = milliseconds[milliseconds.size() / 2];
        state.counters["fastestMs"] = milliseconds.front();
        state.counters["slowestMs"] = milliseconds.back();
    }
    closeAll(*app.application);
}
BENCHMARK(BM_ClickOnAnotherComponentToImageOnXServer)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(24);

// The process's resident memory, in MiB.
double residentMiB() {
    long pages = 0;
    long resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return double(resident) * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// A component's screen left alone while its preview animates, in a studio window driven by the
// real event loop, one second of wall time per iteration: the CPU the whole process spends per
// second (in percent of one core), the frames it paints, and how much its resident memory grew
// from the first second to the last (run it for a minute to see whether it creeps), and the
// wake-ups and updates per painted frame. The progress screen's indeterminate spinner is the
// yardstick; the thinking indicator's symbols pulse and light up band by band.
void BM_ComponentScreenAnimating(benchmark::State& state, std::vector<std::string> options) {
    using host::bench::processSeconds;
    using host::bench::runEventLoopFor;
    Headless& app = headless();
    StudioApplication studio(*app.application, app.arguments(std::move(options)));
    host::Window& window = studio.openWindow();
    window.renderNow();
    runEventLoopFor(std::chrono::milliseconds(500));  // settle: exposure, the first frames
    const auto painted = window.framesPainted();
    const auto shown = window.imagesShown();
    const auto wakeUps = app.application->wakeUps();
    const auto updates = window.updates();
    const double residentAtStart = residentMiB();
    double cpuSeconds = 0;
    for (auto _ : state) {
        const double start = processSeconds();
        runEventLoopFor(std::chrono::milliseconds(1000));
        cpuSeconds += processSeconds() - start;
    }
    const double seconds = double(state.iterations());
    state.counters["cpuPercentOfCore"] = cpuSeconds * 100 / seconds;
    state.counters["framesPerSecond"] = double(window.framesPainted() - painted) / seconds;
    state.counters["imagesPerFrame"] =
        double(window.imagesShown() - shown) / std::max(1.0, double(window.framesPainted() - painted));
    state.counters["residentGrowthMiB"] = residentMiB() - residentAtStart;
    // Each frame should cost one wake-up of the main actor and one update: more means turns of
    // the event loop that draw nothing.
    const double frames = std::max(1.0, double(window.framesPainted() - painted));
    state.counters["wakeUpsPerFrame"] = double(app.application->wakeUps() - wakeUps) / frames;
    state.counters["updatesPerFrame"] = double(window.updates() - updates) / frames;
    closeAll(*app.application);
}
BENCHMARK_CAPTURE(BM_ComponentScreenAnimating, progress, std::vector<std::string>{"-studioComponent", "pelyx-progress"})
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ComponentScreenAnimating, progressIndeterminate,
                  std::vector<std::string>{"-studioComponent", "pelyx-progress", "-studioVariant", "indeterminate"})
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ComponentScreenAnimating, thinkingIndicator,
                  std::vector<std::string>{"-studioComponent", "pelyx-thinking-indicator"})
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
// A minute of the indeterminate preset: its memory must stay flat.
BENCHMARK_CAPTURE(BM_ComponentScreenAnimating, progressIndeterminateForAMinute,
                  std::vector<std::string>{"-studioComponent", "pelyx-progress", "-studioVariant", "indeterminate"})
    ->Iterations(60)
    ->Unit(benchmark::kMillisecond);

// Starts `program` with `arguments` (its own path first) as a new process, its output into a
// pipe; the seconds from the start to the first line it writes there (it does once the display
// shows its first image), or nothing when it could not start, wrote nothing or failed. What it does
// after that line (leaving, releasing its memory) is not timed.
std::optional<double> timeToFirstFrame(const std::string& program, std::vector<std::string> arguments) {
    arguments.front() = program;
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    int output[2] = {-1, -1};
    if (::pipe2(output, O_CLOEXEC) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const bool isStarted = ::posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ) == 0;
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    char signal = 0;
    const bool isDrawn = isStarted && ::read(output[0], &signal, 1) == 1;
    const auto drawn = std::chrono::steady_clock::now();
    ::close(output[0]);
    int status = 0;
    const bool isExited =
        isStarted && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!isDrawn || !isExited) return std::nullopt;
    return std::chrono::duration<double>(drawn - start).count();
}

// The whole start of the program (loading, fonts, the first window's model and stores) to the
// first image of its window the display shows, beside the smallest Qt window program's start
// to its own. Each iteration starts both as new processes, one after the other, so a loaded
// machine weighs on both alike: the time is the studio's, "bare" the yardstick's and "ratio"
// the studio's over it. Offscreen unless QT_QPA_PLATFORM says otherwise: with
// QT_QPA_PLATFORM=xcb and DISPLAY set (an Xvfb server, say), both programs show real windows.
void BM_ProgramStartToFirstFrame(benchmark::State& state) {
    Headless& app = headless();
    const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const std::string studioProgram = (folder / "studio_first_frame").string();
    const std::string bareProgram = (folder / "bare_window_first_frame").string();
    const std::vector<std::string> studioArguments = app.arguments({});
    double studioSeconds = 0;
    double bareSeconds = 0;
    for (auto _ : state) {
        const std::optional<double> bare = timeToFirstFrame(bareProgram, {bareProgram});
        const std::optional<double> studio = timeToFirstFrame(studioProgram, studioArguments);
        if (!bare || !studio) {
            state.SkipWithError("a program did not start and draw");
            break;
        }
        state.SetIterationTime(*studio);
        studioSeconds += *studio;
        bareSeconds += *bare;
    }
    if (bareSeconds > 0) {
        state.counters["bare"] = benchmark::Counter(bareSeconds * 1e3 / double(state.iterations()));
        state.counters["ratio"] = benchmark::Counter(studioSeconds / bareSeconds);
    }
}
BENCHMARK(BM_ProgramStartToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    headlessInstance().reset();
    return 0;
}
