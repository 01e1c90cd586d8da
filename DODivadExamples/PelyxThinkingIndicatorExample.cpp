/*
 * Shows one indicator that a button steps through a table of activities, and below it a set of
 * fixed indicators for comparison. The state holds just an index into the table; body looks up the
 * activity for it, and the button writes the next index. The rows for the table and the fixed
 * samples go through one helper, indicator, which turns announcements off.
 */
#include "DODivadExamples/PelyxThinkingIndicatorExample.h"

#include <array>
#include <optional>
#include <string>

#include "DODivadAI/PelyxActivityKind.h"
#include "DODivadAI/PelyxThinkingIndicator.h"
#include "DODivadComponents/PelyxButton.h"
#include "DODivadCore/PelyxAccessibilityOverrides.h"
#include "DODivadExamples/PelyxExample.h"
#include "DODivadExamples/internal/ExampleTexts.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/ForEach.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

static_assert(PelyxExample<PelyxThinkingIndicatorExample>);

namespace {

// The label points to a string literal, which lives as long as the program, so copying a Stage
// leaves no pointer dangling.
struct Stage {
    PelyxActivityKind kind;
    const char* label;
};

// The order here is the order in which the button steps. Body takes its count from size(), but the
// 5 is written in both array types, so a new stage needs it raised in each.
const std::array<Stage, 5>& stages() {
    static const std::array<Stage, 5> all{{
        {PelyxActivityKind::thinking, "Preparing the sample answer"},
        {PelyxActivityKind::searching, "Searching the sample library"},
        {PelyxActivityKind::reading, "Reading 3 sample documents"},
        {PelyxActivityKind::writing, "Writing the summary"},
        {PelyxActivityKind::waiting, "Waiting for your confirmation"},
    }};
    return all;
}

// An absent label leaves the wording to the indicator itself, and the chip style applies unless
// the caller names another.
ui::View indicator(PelyxActivityKind kind, std::optional<std::string> label,
                   PelyxThinkingIndicatorStyle style = PelyxThinkingIndicatorStyle::chip) {
    return PelyxThinkingIndicator{
        .kind = std::move(kind), .label = std::move(label), .announcesChanges = false, .style = style};
}

}  // namespace

PelyxThinkingIndicatorExample::PelyxThinkingIndicatorExample() : stage_(0) {}

ui::View PelyxThinkingIndicatorExample::body(ui::Context& cx) const {
    const auto stage = cx.state("stage", stage_);
    // operator[] does no range check, so the index has to stay from 0 to 4. It starts at 0, and
    // the remainder in the button's action brings it back: from 4 it goes to 5 % 5, which is 0.
    const Stage& current = stages()[static_cast<std::size_t>(stage.get())];
    const int stageCount = static_cast<int>(stages().size());

    return ui::View(
               ui::VStack(
                   ui::HorizontalAlignment::leading, 16,
                   {
                       example_texts::caption("Sample data · simulated activity"),
                       // The only indicator that announces: its activity changes with the button.
                       PelyxThinkingIndicator{.kind = current.kind, .label = current.label, .announcesChanges = true},
                       PelyxButton(ui::LocalizedStringKey{"Next activity"},
                                   [stage, stageCount] { stage.set((stage.get() + 1) % stageCount); },
                                   {.systemImage = "forward.end"}),
                       ui::Divider(),
                       ui::ForEach::indices(stageCount,
                                            [](int index) {
                                                // The table is looked up again instead of captured;
                                                // stageCount holds the index to 0 to 4, as the table
                                                // needs.
                                                const Stage& shown = stages()[static_cast<std::size_t>(index)];
                                                return indicator(shown.kind, shown.label);
                                            }),
                       indicator(PelyxActivityKind::custom("arrow.down.circle"),
                                 "Downloading the sample model, which has a long label that wraps on narrow screens"),
                       indicator(PelyxActivityKind::thinking, std::nullopt),
                       indicator(PelyxActivityKind::waiting, "Plain style, for a status line",
                                 PelyxThinkingIndicatorStyle::plain),
                       ui::Divider(),
                       ui::View(ui::Text(ui::LocalizedStringKey{"Reduce Motion (simulated): static symbol"}))
                           .font(ui::Font::caption),
                       indicator(PelyxActivityKind::searching, "Searching the sample library")
                           .modifier(pelyxAccessibilityOverrides({.reduceMotion = true})),
                   }))
        .padding()
        .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::topLeading})
        .background(ui::Color::windowBackground);
}
