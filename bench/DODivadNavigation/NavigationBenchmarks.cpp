/*
 * Times how long the tab bar and the sidebar take to reach their next frame after a click, on
 * first showing and after a change of selection. Each benchmark builds a view over a Model, and
 * window() sizes it and updates it once so that its accessibility tree and display list can be
 * read. Views read and write the Model through bindings that hold its address, so the Model has to
 * outlive the window. A change shows only after update(), which the benchmarks call themselves.
 * The tab benchmark also rasterises the frame, while the sidebar ones stop at the display list.
 */
#include <functional>
#include <memory>
#include <optional>

#include <benchmark/benchmark.h>

#include "DODivadNavigation/PelyxSidebar.h"
#include "DODivadNavigation/PelyxTabBar.h"
#include "Platform/Foundation/Observable.h"
#include "Platform/Render/Capture.h"
#include "Platform/Render/QtFramePainter.h"
#include "Platform/UI/Accessibility.h"
#include "Platform/UI/Event.h"
#include "Platform/UI/ForEach.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/LazyStack.h"
#include "Platform/UI/Navigation/NavigationLink.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/WindowRoot.h"
#include "Platform/UI/WindowServices.h"

namespace {

// Used both for layout and for painting, which must agree for the picture to cover the whole
// window.
constexpr ui::Size windowSize{1240, 820};

// What an application keeps for its window: the tab bar's navigation, or the sidebar's
// selection, notifying the window when it changes.
template <class T>
class Model final : public fnd::Observable {
public:
    explicit Model(T initial) : value(std::move(initial)) {}
    // Both closures capture this, so the Model must neither move nor die while a view still holds
    // the binding.
    ui::Binding<T> binding() {
        return ui::Binding<T>([this] { return value; },
                              [this](const T& written) {
                                  // Stored before notifying, so that an observer reading the value
                                  // at once gets the new one.
                                  value = written;
                                  notifyChanged();
                              });
    }
    T value;
};

std::unique_ptr<ui::WindowRoot> window(ui::View root) {
    auto shown = std::make_unique<ui::WindowRoot>(root, render::sharedTextEngine(), ui::WindowServices::current());
    shown->setSize(windowSize);
    shown->update();
    return shown;
}

// Searches depth first, testing a node before its children, and returns the first match or null.
// The result points into the tree passed in and is good only as long as that tree is.
const ui::AccessibilityNode* findNode(const ui::AccessibilityNode& node,
                                      const std::function<bool(const ui::AccessibilityNode&)>& matches) {
    if (matches(node)) return &node;
    for (const ui::AccessibilityNode& child : node.children)
        if (const ui::AccessibilityNode* found = findNode(child, matches)) return found;
    return nullptr;
}

// Goes on below a node that matches, so a match with two matching children counts as 3.
std::size_t countNodes(const ui::AccessibilityNode& node,
                       const std::function<bool(const ui::AccessibilityNode&)>& matches) {
    std::size_t count = matches(node) ? 1 : 0;
    for (const ui::AccessibilityNode& child : node.children) count += countNodes(child, matches);
    return count;
}

// Only delivers the press and the release at one point; the caller must still call update() to get
// the resulting frame.
void click(ui::WindowRoot& window, ui::Point at) {
    window.handlePointer({.kind = ui::PointerEvent::Kind::down, .location = at});
    window.handlePointer({.kind = ui::PointerEvent::Kind::up, .location = at});
}

// --- Tab bar ---------------------------------------------------------------------------------

using TabState = PelyxTabNavigationState<std::string, std::string>;

// A tab's root: a scrolling list of forty episodes, each a link.
ui::View episodes(const std::string& tab) {
    // The row closure copies the tab's name, because a lazy stack may build rows after this
    // function's reference is gone.
    return ui::ScrollView(
               ui::LazyVStack(ui::HorizontalAlignment::leading, 0,
                              {ui::ForEach::indices(40,
                                                    [tab](int index) {
                                                        // Titles count from 1, so index 2 of Library gives
                                                        // "Library episode 3", the value the benchmark
                                                        // starts with in that tab's path.
                                                        const std::string title =
                                                            tab + " episode " + std::to_string(index + 1);
                                                        return ui::NavigationLink(
                                                            ui::View(ui::Label(title, "play.circle")).padding(10),
                                                            ui::AnyHashable(title));
                                                    })}))
        .navigationTitle(tab);
}

ui::View tabBar(Model<TabState>& model) {
    const std::vector<PelyxTabItem<std::string>> tabs{
        {"Today", "Today", "sun.max"},
        {"Inbox", "Inbox", "tray", PelyxTabBadge::count(12)},
        {"Library", "Library", "square.stack"},
        {"Profile", "Profile", "person"},
        PelyxTabItem<std::string>::search("Search", "Search", "magnifyingglass"),
    };
    // episodes makes each tab's root from its name; the last closure makes the page for a pushed
    // title.
    return PelyxTabBar<std::string, std::string>(tabs, model.binding(), PelyxTabBarMinimizeBehavior::automatic,
                                                 episodes,
                                                 [](const std::string& title) { return ui::Text(title).padding(20); });
}

// A click on another tab of a window showing a tab bar, up to its next frame: the click
// handled, the window evaluated and laid out again, and the frame rasterised at 1x. Each
// tab's stack keeps an episode page pushed in Library. The budget is 16 ms.
void switchingTabsToTheNextFrame(benchmark::State& state) {
    // Declared before the window, so it is destroyed after it.
    Model<TabState> model(TabState("Today", {{"Library", {"Library episode 3"}}}));
    const auto shown = window(tabBar(model));
    std::vector<ui::Point> tabCentres;
    // The centres are looked up once, outside the timed loop, so the clicks rely on the tabs
    // staying where they are.
    for (const char* title : {"Today", "Inbox", "Library", "Profile"}) {
        const ui::AccessibilityNode* tab =
            findNode(shown->accessibilityTree().root, [title](const ui::AccessibilityNode& node) {
                // The role is tested too, because each tab's name is also the navigation title of
                // its list.
                return node.label == title && node.role == ui::AccessibilityRole::button;
            });
        if (!tab) {
            state.SkipWithError("tab not found");
            return;
        }
        tabCentres.push_back({tab->frame.midX(), tab->frame.midY()});
    }
    QImage frame = render::paintFrame(shown->displayList(), windowSize, 1);
    // Today, at 0, is already selected, so the clicks go 1, 2, 3, 0 and each one lands on a
    // different tab from the last.
    std::size_t next = 1;
    for (auto _ : state) {
        click(*shown, tabCentres[next]);
        shown->update();
        frame = render::paintFrame(shown->displayList(), windowSize, 1, std::move(frame));
        benchmark::DoNotOptimize(frame.constBits());
        next = (next + 1) % tabCentres.size();
    }
    // 0 when the run ended on Today, as it does after a multiple of four clicks, otherwise 1.
    state.counters["selected"] = model.value.selection == "Today" ? 0 : 1;
}
BENCHMARK(switchingTabsToTheNextFrame)->Unit(benchmark::kMillisecond);

// --- Sidebar ---------------------------------------------------------------------------------

std::vector<PelyxSidebarSection<int>> folders(int rows) {
    std::vector<PelyxSidebarSection<int>> sections;
    constexpr int perSection = 100;
    for (int first = 0; first < rows; first += perSection) {
        std::vector<PelyxSidebarItem<int>> items;
        // The min cuts the last section short: 250 rows give sections of 100, 100 and 50. Row
        // numbers run on across sections, so each is unique as an identity.
        for (int row = first; row < std::min(rows, first + perSection); ++row)
            items.emplace_back(row, "Folder " + std::to_string(row + 1), "folder",
                               row % 7 == 0 ? std::optional<std::int64_t>(row) : std::nullopt);
        sections.emplace_back("section-" + std::to_string(first), "Folders from " + std::to_string(first + 1),
                              std::move(items));
    }
    return sections;
}

ui::View sidebar(int rows, Model<std::optional<int>>& selection) {
    return PelyxSidebar<int>(ui::LocalizedStringKey{"Folders"}, folders(rows), selection.binding(),
                             [](const std::optional<int>& row) {
                                 // Adds 1 as folders() does, so row 0 reads "Folder 1" in both
                                 // places.
                                 return ui::Text(row ? "Folder " + std::to_string(*row + 1) : "No folder");
                             });
}

// The first frame of a window whose sidebar lists `rows` rows in sections of a hundred. The
// counter "rowsBuilt" is the number of rows the window built (only the rows on screen, plus a
// small margin, should be); "views" is every view the frame created.
void firstFrameOfASidebar(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    Model<std::optional<int>> selection(std::nullopt);
    std::size_t rowsBuilt = 0;
    std::uint64_t views = 0;
    for (auto _ : state) {
        // Made anew in each iteration, so the timing includes building the sections as well as the
        // window.
        const auto shown = window(sidebar(rows, selection));
        // The space in the prefix keeps out headings such as "Folders from 101". Nothing is
        // selected, so the detail text reads "No folder" and isn't counted either.
        rowsBuilt = countNodes(shown->accessibilityTree().root,
                               [](const ui::AccessibilityNode& node) { return node.label.starts_with("Folder "); });
        views = shown->statistics().elementsCreated;
        benchmark::DoNotOptimize(shown->displayList().size());
    }
    state.counters["rowsBuilt"] = double(rowsBuilt);
    state.counters["views"] = double(views);
}
// One section against ten, to show whether the cost grows with rows that are off screen.
BENCHMARK(firstFrameOfASidebar)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// Choosing a row of a thousand-row sidebar, up to the next frame (evaluation and layout).
void selectingInASidebarOfAThousandRows(benchmark::State& state) {
    Model<std::optional<int>> selection(std::nullopt);
    const auto shown = window(sidebar(1000, selection));
    int row = 0;
    for (auto _ : state) {
        // Writes through the binding rather than clicking. Rows 0 to 9 take turns, so each write
        // changes the selection, the first one from none.
        selection.binding().set(row);
        shown->update();
        benchmark::DoNotOptimize(shown->displayList().size());
        row = (row + 1) % 10;
    }
    state.counters["bodies"] = double(shown->statistics().bodiesEvaluated);
}
BENCHMARK(selectingInASidebarOfAThousandRows)->Unit(benchmark::kMillisecond);

}  // namespace
