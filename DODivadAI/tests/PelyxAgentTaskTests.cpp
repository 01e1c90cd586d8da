/*
 * Checks the values behind the agent panel without drawing anything. Progress is worked out from
 * the steps of a task, while being cancellable depends on the status of the task itself. The
 * remaining tests pin down equality and hashing of steps and tasks, and the fixed table that gives
 * each status its raw value, label key, symbol, colour and whether it is final.
 */
#include "DODivadAI/PelyxAgentTask.h"

#include <gtest/gtest.h>

namespace {

// The title is the same for every step, so two steps made here differ only by id and status.
PelyxAgentStep step(std::string id, PelyxAgentStatus status) {
    return {.id = std::move(id), .title = "Step", .status = status};
}

TEST(AgentProgress, ClampsItsCounts) {
    struct Case {
        int completed, total, expectedCompleted, expectedTotal;
        double fraction;
    };
    // The total is raised to at least 0 and the completed count is then held between 0 and that
    // total: 5 of 3 becomes 3 of 3, and 2 of -1 becomes 0 of 0. A total of 0 gives the fraction 0
    // instead of a division by zero.
    for (const Case& c :
         {Case{5, 3, 3, 3, 1.0}, Case{-2, 4, 0, 4, 0.0}, Case{2, -1, 0, 0, 0.0}, Case{1, 4, 1, 4, 0.25}}) {
        const PelyxAgentProgress progress(c.completed, c.total);
        EXPECT_EQ(progress.completed(), c.expectedCompleted) << c.completed << " of " << c.total;
        EXPECT_EQ(progress.total(), c.expectedTotal) << c.completed << " of " << c.total;
        EXPECT_DOUBLE_EQ(progress.fraction(), c.fraction) << c.completed << " of " << c.total;
    }
}

TEST(AgentProgress, CountsOnlySucceededSteps) {
    const PelyxAgentTask task{.id = "t",
                              .title = "T",
                              .steps = {step("a", PelyxAgentStatus::succeeded), step("b", PelyxAgentStatus::failed),
                                        step("c", PelyxAgentStatus::cancelled), step("d", PelyxAgentStatus::running)}};
    // Failed, cancelled and running steps stay in the total but add nothing to the completed
    // count, so four steps with one succeeded give 1 / 4 = 0.25.
    EXPECT_EQ(task.progress(), PelyxAgentProgress(1, 4));
    EXPECT_DOUBLE_EQ(task.progress().fraction(), 0.25);
    EXPECT_EQ(PelyxAgentTask{.id = "empty"}.progress(), PelyxAgentProgress(0, 0));
    EXPECT_EQ(PelyxAgentTask{.id = "empty"}.progress().fraction(), 0);
}

TEST(AgentProgress, SummarySaysHowManyStepsAreDone) {
    EXPECT_EQ(PelyxAgentProgress(2, 4).summary(), "2 of 4 steps completed");
}

TEST(AgentTask, IsCancellableByItsOwnStatusOnly) {
    // The step is still running, yet the failed task cannot be cancelled: the steps have no say.
    PelyxAgentTask failed{
        .id = "t", .title = "T", .status = PelyxAgentStatus::failed, .steps = {step("a", PelyxAgentStatus::running)}};
    EXPECT_FALSE(failed.isCancellable());
    // The extra parentheses keep the comma inside the braces from splitting the macro's argument
    // in two.
    EXPECT_TRUE((PelyxAgentTask{.id = "t", .status = PelyxAgentStatus::pending}.isCancellable()));
    EXPECT_TRUE((PelyxAgentTask{.id = "t", .status = PelyxAgentStatus::running}.isCancellable()));
    EXPECT_FALSE((PelyxAgentTask{.id = "t", .status = PelyxAgentStatus::cancelled}.isCancellable()));
}

TEST(AgentTask, EqualityAndHashingSeeEveryField) {
    PelyxAgentStep withoutDetail = step("a", PelyxAgentStatus::running);
    PelyxAgentStep emptyDetail = withoutDetail;
    emptyDetail.detail = "";
    // A detail that is absent and one that is empty are different values, for equality as well as
    // for the hash.
    EXPECT_NE(withoutDetail, emptyDetail);
    EXPECT_NE(std::hash<PelyxAgentStep>{}(withoutDetail), std::hash<PelyxAgentStep>{}(emptyDetail));

    const PelyxAgentTask ordered{.id = "t",
                                 .steps = {step("a", PelyxAgentStatus::pending), step("b", PelyxAgentStatus::pending)}};
    const PelyxAgentTask reversed{
        .id = "t", .steps = {step("b", PelyxAgentStatus::pending), step("a", PelyxAgentStatus::pending)}};
    // The same two steps in another order make a different task.
    EXPECT_NE(ordered, reversed);
    // Equal values must hash alike, or lookups in unordered containers would miss them.
    EXPECT_EQ(std::hash<PelyxAgentTask>{}(ordered), std::hash<PelyxAgentTask>{}(PelyxAgentTask(ordered)));
}

TEST(AgentStatus, CarriesItsTableOfPresentation) {
    // The order of the cases is fixed too, not only their number.
    EXPECT_EQ((std::vector(allCases<PelyxAgentStatus>.begin(), allCases<PelyxAgentStatus>.end())),
              (std::vector{PelyxAgentStatus::pending, PelyxAgentStatus::running, PelyxAgentStatus::succeeded,
                           PelyxAgentStatus::failed, PelyxAgentStatus::cancelled}));
    // Raw values are matched exactly, case included; anything else gives no status rather than a
    // default.
    EXPECT_EQ(fromRawValue<PelyxAgentStatus>("failed"), PelyxAgentStatus::failed);
    EXPECT_EQ(fromRawValue<PelyxAgentStatus>(""), std::nullopt);
    EXPECT_EQ(fromRawValue<PelyxAgentStatus>("Failed"), std::nullopt);

    struct Row {
        PelyxAgentStatus status;
        const char* key;
        const char* symbol;
        PelyxColorToken color;
        bool terminal;
    };
    for (const Row& row :
         {Row{PelyxAgentStatus::pending, "pelyx.task.pending", "circle.dotted", PelyxColorToken::textSecondary, false},
          Row{PelyxAgentStatus::running, "pelyx.task.running", "arrow.triangle.2.circlepath", PelyxColorToken::primary,
              false},
          Row{PelyxAgentStatus::succeeded, "pelyx.task.succeeded", "checkmark.circle.fill", PelyxColorToken::success,
              true},
          Row{PelyxAgentStatus::failed, "pelyx.task.failed", "xmark.octagon.fill", PelyxColorToken::destructive, true},
          Row{PelyxAgentStatus::cancelled, "pelyx.task.cancelled", "minus.circle", PelyxColorToken::textSecondary,
              true}}) {
        EXPECT_EQ(rawValue(labelKey(row.status)), row.key);
        // A label equal to its key would mean that the string table has no entry for it.
        EXPECT_NE(label(row.status), row.key) << "the kit's table has a word for " << row.key;
        EXPECT_EQ(symbolName(row.status), row.symbol);
        EXPECT_EQ(colorToken(row.status), row.color) << row.key;
        EXPECT_EQ(isTerminal(row.status), row.terminal) << row.key;
    }
}

}  // namespace
