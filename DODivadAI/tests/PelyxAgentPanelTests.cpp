/*
 * Hosts the agent panel in a test window and checks what it draws, reads out and reports back.
 * task() makes sample tasks with predictable titles and show() puts a panel into a host; a test
 * then finds elements by text, label or symbol, taps them and looks again. Which cards are open
 * comes either from the panel's own set, seeded at its first show, or from a binding that the
 * caller passes in. The later tests turn to cancelling, progress, step rows and motion.
 */
#include "DODivadAI/PelyxAgentPanel.h"

#include <gtest/gtest.h>

#include "DODivadCore/PelyxL10n.h"
#include "DODivadTesting/KitTestHost.h"
#include "DODivadTesting/ThemeSamples.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Testing/SymbolTesting.h"

using kit_test::Conditions;

namespace {

std::string kit(PelyxL10n::Key key) { return PelyxL10n::string(key); }

// Derives every id and title from id, because the tests search for them: task("r", S::running,
// {S::succeeded, S::running}) is titled "Task r" and has "r step 1" and "r step 2", counted from
// 1. An empty status list gives a task without steps.
PelyxAgentTask task(std::string id, PelyxAgentStatus status, std::vector<PelyxAgentStatus> stepStatuses = {}) {
    PelyxAgentTask made{.id = id, .title = "Task " + id, .status = status};
    for (std::size_t index = 0; index < stepStatuses.size(); ++index)
        made.steps.push_back({.id = id + "-s" + std::to_string(index + 1),
                              .title = id + " step " + std::to_string(index + 1),
                              .status = stepStatuses[index]});
    return made;
}

// Overwrites the window size in conditions with 480 by 900, so a caller can vary only the other
// settings. The spacer takes the height that the panel leaves over.
std::unique_ptr<ui::TestHost> show(PelyxAgentPanel panel, Conditions conditions = {}) {
    conditions.windowSize = {480, 900};
    return kit_test::host(ui::VStack({ui::View(std::move(panel)), ui::Spacer()}), conditions);
}

using S = PelyxAgentStatus;

TEST(AgentPanel, WithoutTasksShowsOnlyTheNoDataLine) {
    auto host = show({});
    EXPECT_TRUE(host->find(ui::byText(kit(PelyxL10n::Key::noData))).exists());
    EXPECT_TRUE(host->find(ui::bySymbol("tray")).exists());
}

// No open set is passed, so this checks the panel's own first choice. There is one task for each
// of the five statuses, and a step title can be found only while its card is open.
TEST(AgentPanel, OpensRunningAndFailedTasksAtFirst) {
    std::vector<PelyxAgentTask> tasks;
    for (auto [id, status] :
         {std::pair{"p", S::pending}, {"r", S::running}, {"ok", S::succeeded}, {"f", S::failed}, {"c", S::cancelled}})
        tasks.push_back(task(id, status, {S::succeeded, S::pending}));
    auto host = show({.tasks = tasks});
    for (const PelyxAgentTask& shown : tasks) {
        const bool open = shown.status == S::running || shown.status == S::failed;
        EXPECT_EQ(host->find(ui::byText(shown.id + " step 1")).exists(), open) << shown.id;
    }
}

TEST(AgentPanel, TasksArrivingAfterAFirstShowWithoutTasksStartClosed) {
    auto host = show({});
    const PelyxAgentTask running = task("r", S::running, {S::succeeded, S::running});
    // The same host gets a root of the same shape, so the panel keeps the state of its first show.
    // A new host would seed the set again and open the running task.
    host->setRootView(ui::VStack({ui::View(PelyxAgentPanel{.tasks = {running}}), ui::Spacer()}));
    ASSERT_TRUE(host->find(ui::byText("Task r")).exists());
    EXPECT_FALSE(host->find(ui::byText("r step 1")).exists()) << "the set was seeded, empty, at the first show";
    // The control that opens a card is labelled with the progress summary, here one of two steps,
    // since the running step does not count as completed.
    host->find(ui::byLabel(PelyxAgentProgress(1, 2).summary())).tap();
    EXPECT_TRUE(host->find(ui::byText("r step 1")).exists()) << "the user opens it";
}

// A caller that keeps the open set in its own state and lets the test read it.
struct ExpansionOwner : ui::Component<ExpansionOwner> {
    PelyxAgentTask shown;
    // Not owned and must not be null: body() reads it and the binding's setter writes to it. The
    // set has to outlive the host, which is why the test declares it first.
    std::set<std::string>* mirror = nullptr;

    ui::View body(ui::Context& cx) const {
        const ui::State<std::set<std::string>> open = cx.state<std::set<std::string>>("open", *mirror);
        // Reads come from the component's state. A write goes to the mirror, which the test
        // inspects, and to the state, from which the panel is drawn again; without the second
        // write the card would not follow the tap.
        const ui::Binding<std::set<std::string>> binding([open] { return open.get(); },
                                                         [open, mirror = mirror](const std::set<std::string>& next) {
                                                             *mirror = next;
                                                             open.set(next);
                                                         });
        return ui::VStack({PelyxAgentPanel{.tasks = {shown}, .expandedTaskIDs = binding}, ui::Spacer()});
    }
};

// A running task would start open if the panel decided, so finding it closed shows that the passed
// set wins, even when empty.
TEST(AgentPanel, AnExternalSetDecidesAndReceivesEachToggle) {
    std::set<std::string> open;
    auto host =
        kit_test::host(ExpansionOwner{.shown = task("r", S::running, {S::succeeded, S::running}), .mirror = &open});
    EXPECT_FALSE(host->find(ui::byText("r step 1")).exists()) << "the caller's empty set keeps every card closed";

    const std::string summary = PelyxAgentProgress(1, 2).summary();
    EXPECT_EQ(host->find(ui::byLabel(summary)).value(), kit(PelyxL10n::Key::collapsed));
    host->find(ui::byLabel(summary)).tap();
    // The set holds task ids, not titles or step ids.
    EXPECT_EQ(open, std::set<std::string>{"r"});
    EXPECT_TRUE(host->find(ui::byText("r step 2")).exists());
    EXPECT_EQ(host->find(ui::byLabel(summary)).value(), kit(PelyxL10n::Key::expanded));
    host->find(ui::byLabel(summary)).tap();
    EXPECT_TRUE(open.empty());
}

TEST(AgentPanel, ATaskWithoutStepsHasNoProgressNorDisclosureEvenWhenOpen) {
    PelyxAgentTask lone = task("r", S::running);
    lone.errorMessage = "   ";
    // The set already names this task, so the missing chevron is due to the missing steps and not
    // to a closed card.
    std::set<std::string> open{"r"};
    const ui::Binding<std::set<std::string>> binding([&] { return open; },
                                                     [&](const std::set<std::string>& next) { open = next; });
    auto host = show({.tasks = {lone}, .expandedTaskIDs = binding});
    EXPECT_FALSE(host->find(ui::byText(PelyxAgentProgress(0, 0).summary())).exists());
    EXPECT_FALSE(host->find(ui::bySymbol("chevron.down")).exists());
    // After the colon come four spaces: one that separates, then the three blanks of the message
    // itself.
    EXPECT_TRUE(host->find(ui::byLabel(kit(PelyxL10n::Key::error) + ":    ")).exists())
        << "a blank message is shown as it is";

    // An empty message counts as no error and brings no warning sign, unlike one made of blanks.
    lone.errorMessage = "";
    auto quiet = show({.tasks = {lone}});
    EXPECT_FALSE(quiet->find(ui::bySymbol("exclamationmark.triangle.fill")).exists());
}

TEST(AgentPanel, CancelsOnlyWhatCanBeCancelledAndOnlyReportsIt) {
    std::vector<PelyxAgentTask> cancelled;
    const PelyxAgentTask pending = task("p", S::pending, {S::pending});
    auto host = show({.tasks = {pending, task("ok", S::succeeded), task("f", S::failed), task("c", S::cancelled)},
                      .onCancel = [&](const PelyxAgentTask& t) { cancelled.push_back(t); }});
    // Of the four tasks only the pending one can be cancelled, since the others have ended; hence
    // a single button.
    EXPECT_EQ(host->count(ui::byText(kit(PelyxL10n::Key::cancel))), 1u);
    host->find(ui::byLabel(kit(PelyxL10n::Key::cancel) + ", Task p")).tap();
    ASSERT_EQ(cancelled.size(), 1u);
    EXPECT_EQ(cancelled[0], pending);
    // The callback only hands over the task. Its status, and with it the button, stays until the
    // caller passes changed tasks.
    EXPECT_TRUE(host->find(ui::byLabel(kit(PelyxL10n::Key::cancel) + ", Task p")).exists())
        << "the panel changes nothing itself";

    auto silent = show({.tasks = {pending}});
    EXPECT_FALSE(silent->find(ui::byText(kit(PelyxL10n::Key::cancel))).exists());
}

TEST(AgentPanel, ProgressRowReadsTheTitleAndSummaryAndShowsThePercentage) {
    struct Case {
        std::vector<S> steps;
        std::string percent;
    };
    // The percentage is succeeded steps over all steps: one of three gives 33%, with the failed
    // step still in the total.
    for (const Case& c : {Case{{S::pending, S::running}, "0%"}, Case{{S::succeeded, S::pending, S::failed}, "33%"},
                          Case{{S::succeeded, S::succeeded}, "100%"}}) {
        const PelyxAgentTask shown = task("t", S::running, c.steps);
        auto host = show({.tasks = {shown}});
        EXPECT_TRUE(host->find(ui::byText(c.percent)).exists()) << c.percent;
        const auto row = host->find(ui::byLabel("Task t"));
        EXPECT_EQ(row.value(), shown.progress().summary());
    }
}

TEST(AgentPanel, AStartedBarShowsAtLeastASliver) {
    // One succeeded step of 40 is a fraction of 0.025, small enough to fall below the minimum
    // width in a narrow window.
    std::vector<S> steps(40, S::pending);
    steps[0] = S::succeeded;
    const auto fillWidths = [&](double windowWidth) {
        Conditions conditions{.theme = kit_test::paletteTheme()};
        conditions.windowSize = {windowWidth, 900};
        auto host = kit_test::host(PelyxAgentPanel{.tasks = {task("t", S::running, steps)}}, conditions);
        std::vector<double> widths;
        for (const auto* fill : host->displayList().all<ui::display::FillPath>()) {
            const ui::Rect bounds = fill->path.boundingRect();
            // The bar's shapes are picked out by their height of exactly 6, so another shape of
            // that height would change the count. They come in drawing order: the track first,
            // then the fill.
            if (bounds.height() == 6) widths.push_back(bounds.width());
        }
        return widths;
    };
    // In a window 220 wide, 0.025 of the track is at most 5.5, so the fill is raised to 6.
    const auto narrow = fillWidths(220);
    ASSERT_EQ(narrow.size(), 2u) << "track and fill";
    EXPECT_EQ(narrow[1], 6);
    // A track wider than 240 takes the share past 6, and the fill is then the exact fraction.
    const auto wide = fillWidths(700);
    ASSERT_EQ(wide.size(), 2u);
    EXPECT_DOUBLE_EQ(wide[1], wide[0] * 0.025);
}

TEST(AgentPanel, StepsShowTheirStatusAndTrimmedDetail) {
    PelyxAgentTask shown = task("t", S::running, {S::succeeded, S::running, S::pending});
    // Blanks and line feeds around a detail are dropped before it is joined to the status with a
    // middle dot. The detail of blanks on the next step adds neither text nor dot.
    shown.steps[0].detail = "  12 notes found \n";
    shown.steps[1].detail = "   ";
    shown.steps[2].errorMessage = "Disk full";
    auto host = show({.tasks = {shown}});
    EXPECT_TRUE(host->find(ui::byText(label(S::succeeded) + " \u00B7 12 notes found")).exists());
    EXPECT_TRUE(host->find(ui::byText(label(S::running))).exists());
    EXPECT_TRUE(
        host->find(ui::byLabel("t step 3, " + label(S::pending) + ", " + kit(PelyxL10n::Key::error) + ": Disk full"))
            .exists())
        << "each step is read as one element, its error included";
    EXPECT_TRUE(host->find(ui::byLabel("t step 2, " + label(S::running)))
                    .traits()
                    .contains(ui::AccessibilityTraits::updatesFrequently));
    // The trait belongs to the running step alone; a finished step lacks it even though its task
    // is still running.
    EXPECT_FALSE(host->find(ui::byLabel("t step 1, " + label(S::succeeded) + " \u00B7 12 notes found"))
                     .traits()
                     .contains(ui::AccessibilityTraits::updatesFrequently));
}

TEST(AgentPanel, TheRunningTilePulsesUnlessMotionIsReduced) {
    for (bool reduceMotion : {false, true}) {
        auto host = show({.tasks = {task("r", S::running)}}, {.reduceMotion = reduceMotion});
        EXPECT_EQ(ui::symbolMoves(*host, std::string(symbolName(S::running))), !reduceMotion);
    }
    // Motion is allowed here, so the symbol keeps still because of the status alone.
    auto done = show({.tasks = {task("s", S::succeeded)}});
    EXPECT_FALSE(ui::symbolMoves(*done, std::string(symbolName(S::succeeded))));
}

}  // namespace
