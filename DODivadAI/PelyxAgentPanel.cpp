/*
 * Draws agent tasks as a column of cards. The body resolves the theme, the motion setting and the
 * set of open cards, packs them into a CardContext, and each card is then built from its task's
 * values by taskCard and the helpers above it. The set of open ids is the one piece of state kept
 * here: stepsSection reads it through a binding to decide whether to draw the timeline, and its
 * button writes the changed set back.
 */
#include "DODivadAI/PelyxAgentPanel.h"

#include <algorithm>

#include "DODivadAI/internal/PelyxAgentParts.h"
#include "DODivadCore/PelyxAccessibility.h"
#include "DODivadCore/PelyxL10n.h"
#include "DODivadEffects/PelyxHitTargetModifier.h"
#include "DODivadEffects/PelyxOpaqueSurfaceModifier.h"
#include "DODivadThemes/PelyxThemed.h"
#include "Platform/Foundation/NumberFormat.h"
#include "Platform/UI/Accessibility.h"
#include "Platform/UI/Animation.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/ForEach.h"
#include "Platform/UI/Geometry.h"
#include "Platform/UI/GeometryReader.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

namespace {

using IDSet = std::set<std::string>;

// Passed to the card helpers so that they need no access to the panel itself. The ForEach closure
// holds it by value, and an empty onCancel means that no cancel button is drawn.
struct CardContext {
    ResolvedPelyxTheme theme;
    bool reduceMotion;
    ui::Binding<IDSet> expanded;
    std::function<void(const PelyxAgentTask&)> onCancel;
};

ui::View statusBlock(const PelyxAgentTask& task, const CardContext& card) {
    const ResolvedPelyxTheme& theme = card.theme;
    const ui::Color color = theme.color(colorToken(task.status));
    const bool isRunning = task.status == PelyxAgentStatus::running;
    // The symbol repeats the status word beside it, so the tile is hidden from assistive
    // technologies. It pulses only while the task runs and motion is not reduced.
    const ui::View tile = ui::Image::system(std::string(symbolName(task.status)))
                              .font(ui::Font::system(17, ui::FontWeight::semibold))
                              .foregroundStyle(color)
                              .symbolEffect(ui::SymbolEffect::pulse, isRunning && !card.reduceMotion)
                              .frame(40, 40)
                              .background(color.opacity(theme.isDark() ? 0.24 : 0.13),
                                          ui::RoundedRectangle(11, ui::RoundedCornerStyle::continuous))
                              .accessibilityHidden(true);
    const ui::View words = ui::VStack(ui::HorizontalAlignment::leading, 2,
                                      {ui::Text(task.title)
                                           .font(theme.font(PelyxTextRole::headline))
                                           .foregroundStyle(theme.color(PelyxColorToken::textPrimary))
                                           .multilineTextAlignment(ui::TextAlignment::leading),
                                       ui::Text(label(task.status))
                                           .font(theme.font(PelyxTextRole::caption).weight(ui::FontWeight::semibold))
                                           .foregroundStyle(color)});
    ui::View block = ui::HStack(ui::VerticalAlignment::center, theme.spacing().sm, {tile, words})
                         .accessibilityElement(ui::AccessibilityChildBehavior::combine);
    return isRunning ? block.accessibilityAddTraits(ui::AccessibilityTraits::updatesFrequently) : block;
}

ui::View cancelButton(const PelyxAgentTask& task, const CardContext& card) {
    const ResolvedPelyxTheme& theme = card.theme;
    const std::string cancel = PelyxL10n::string(PelyxL10n::Key::cancel);
    const ui::View face = ui::Text(cancel)
                              .font(theme.font(PelyxTextRole::callout).weight(ui::FontWeight::medium))
                              .foregroundStyle(theme.color(PelyxColorToken::textPrimary))
                              .padding(ui::EdgeSet::horizontal, theme.spacing().sm)
                              .frame({.minHeight = 32})
                              .background(theme.color(PelyxColorToken::textSecondary).opacity(0.14),
                                          ui::Capsule(ui::RoundedCornerStyle::continuous))
                              .modifier(pelyxHitTarget())
                              .contentShape(ui::Rectangle());
    // The closure copies the callback and the task, because it runs on a later press, when the
    // references passed in here may be gone. The spoken label adds the title, as in "Cancel,
    // Prepare the digest", so that the buttons of several cards can be told apart.
    return ui::Button(
               face, [onCancel = card.onCancel, task] { onCancel(task); }, ui::ButtonRole::cancel)
        .buttonStyle(ui::PlainButtonStyle{})
        .accessibilityLabel(cancel + ", " + task.title);
}

ui::View header(const PelyxAgentTask& task, const CardContext& card) {
    const bool cancels = card.onCancel && task.isCancellable();
    return ui::HStack(ui::VerticalAlignment::center, card.theme.spacing().sm,
                      {statusBlock(task, card), ui::Spacer(card.theme.spacing().xs),
                       ui::when(cancels, [&] { return cancelButton(task, card); })});
}

ui::View progressRow(const PelyxAgentTask& task, const PelyxAgentProgress& progress, const ResolvedPelyxTheme& theme) {
    const double fraction = progress.fraction();
    const ui::Color track = theme.color(PelyxColorToken::textSecondary).opacity(0.18);
    const ui::Color fill = theme.color(colorToken(task.status));
    // The width is known only at layout, so the closure copies what it draws with. In a 200-wide
    // bar 2 of 4 steps fill 100, 1 of 50 would fill 4 and is raised to 6, and 0 steps done fill
    // nothing.
    const ui::View bar = ui::GeometryReader([fraction, track, fill](const ui::GeometryProxy& geometry) {
                             // A started bar always shows a sliver, however many steps remain.
                             const double width = std::max(geometry.size.width * fraction, fraction > 0 ? 6.0 : 0.0);
                             const ui::Capsule capsule(ui::RoundedCornerStyle::continuous);
                             return ui::ZStack(ui::Alignment::leading,
                                               {capsule.fill(track), capsule.fill(fill).frame(width, std::nullopt)});
                         }).frame(std::nullopt, 6);
    const ui::View percent =
        ui::Text(fnd::NumberFormat::percent().fractionLength(0).format(fraction))
            .font(theme.font(PelyxTextRole::caption).monospacedDigit().weight(ui::FontWeight::semibold))
            .foregroundStyle(theme.color(PelyxColorToken::textSecondary));
    // Read as one element: the title names it and the summary, such as 2 of 4 steps, is its value,
    // in place of the separate bar and percentage.
    return ui::HStack(ui::VerticalAlignment::center, theme.spacing().sm, {bar, percent})
        .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
        .accessibilityLabel(task.title)
        .accessibilityValue(progress.summary());
}

ui::View stepsSection(const PelyxAgentTask& task, const PelyxAgentProgress& progress, const CardContext& card) {
    const ResolvedPelyxTheme& theme = card.theme;
    const bool isExpanded = card.expanded.get().contains(task.id);
    const ui::Color secondary = theme.color(PelyxColorToken::textSecondary);
    // The rectangular content shape makes the gap between the text and the chevron respond to a
    // press too. The chevron is hidden from assistive technologies; the button's value below says
    // whether the section is open.
    const ui::View face = ui::HStack(ui::VerticalAlignment::center, theme.spacing().xs,
                                     {ui::Text(progress.summary())
                                          .font(theme.font(PelyxTextRole::caption).weight(ui::FontWeight::semibold))
                                          .foregroundStyle(secondary),
                                      ui::Spacer(0),
                                      ui::Image::system("chevron.down")
                                          .font(ui::Font::system(11, ui::FontWeight::bold))
                                          .foregroundStyle(secondary)
                                          .rotationEffect(ui::Angle::degrees(isExpanded ? 180 : 0))
                                          .accessibilityHidden(true)})
                              .contentShape(ui::Rectangle())
                              .modifier(pelyxHitTarget());
    const ui::Animation animation = theme.animation(PelyxMotionSpeed::fast, card.reduceMotion);
    const auto toggle = [expanded = card.expanded, id = task.id, animation] {
        ui::withAnimation(animation, [&] {
            // The set is read again at the press, not taken from isExpanded, so other cards opened
            // since this view was built stay open.
            IDSet next = expanded.get();
            // erase returns how many ids it removed: with t1 and t2 open, a press on t1 leaves t2
            // alone; the next press finds nothing to erase and inserts t1 again.
            if (!next.erase(id)) next.insert(id);
            expanded.set(next);
        });
    };
    const ui::View disclosure =
        ui::Button(face, toggle)
            .buttonStyle(ui::PlainButtonStyle{})
            .padding(ui::EdgeSet::vertical, -theme.spacing().xs)
            .accessibilityValue(PelyxL10n::string(isExpanded ? PelyxL10n::Key::expanded : PelyxL10n::Key::collapsed));
    const std::size_t count = task.steps.size();
    const ui::View steps = ui::when(isExpanded, [&] {
        std::vector<ui::View> rows;
        // The flag marks the last row: with three steps only index 2 gives true. The id ties a row
        // to its step, so it keeps its identity when steps are added or moved.
        for (std::size_t index = 0; index < count; ++index)
            rows.push_back(pelyx_ai::stepRow(task.steps[index], index + 1 == count, theme)
                               .id(ui::AnyHashable(task.steps[index].id)));
        return ui::VStack(ui::HorizontalAlignment::leading, 0, std::move(rows));
    });
    return ui::VStack(
        ui::HorizontalAlignment::leading, theme.spacing().sm,
        {ui::Rectangle().fill(theme.color(PelyxColorToken::separator)).frame(std::nullopt, 0.5), disclosure, steps});
}

ui::View taskCard(const PelyxAgentTask& task, const CardContext& card) {
    const ResolvedPelyxTheme& theme = card.theme;
    const PelyxAgentProgress progress = task.progress();
    // Both the progress row and the steps section hang on this one test, so they appear and vanish
    // together.
    const bool hasSteps = progress.total() >= 1;
    // A missing and an empty message both give no banner. The status is not asked: a running task
    // with a message shows it too.
    const bool hasError = task.errorMessage && !task.errorMessage->empty();
    return ui::VStack(ui::HorizontalAlignment::leading, theme.spacing().sm,
                      {header(task, card), ui::when(hasSteps, [&] { return progressRow(task, progress, theme); }),
                       ui::when(hasError, [&] { return pelyx_ai::errorBanner(*task.errorMessage, theme); }),
                       ui::when(hasSteps, [&] { return stepsSection(task, progress, card); })})
        .padding(theme.spacing().md)
        .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading})
        // A card keeps the height its texts need: titles, statuses and errors are never cut.
        .fixedSize(ui::AxisSet::only(ui::Axis::vertical))
        .modifier(pelyxOpaqueSurface(theme.shape(&PelyxRadii::large), PelyxSurfaceElevation::raised));
}

}  // namespace

ui::View PelyxAgentPanel::body(ui::Context& cx) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    // Seeded on the first evaluation, even without tasks: tasks that arrive later start closed.
    const ui::State<IDSet> internal = cx.lazyState<IDSet>("expanded", [this] {
        IDSet open;
        for (const PelyxAgentTask& task : tasks) {
            // With t1 running, t2 succeeded and t3 failed the set starts as t1 and t3.
            if (task.status == PelyxAgentStatus::running || task.status == PelyxAgentStatus::failed)
                open.insert(task.id);
        }
        return open;
    });
    // This return has to stay below the state: above it, seeding would wait for the first tasks
    // and open those that run or have failed.
    if (tasks.empty())
        return ui::Label(PelyxL10n::string(PelyxL10n::Key::noData), "tray")
            .font(theme.font(PelyxTextRole::callout))
            .foregroundStyle(theme.color(PelyxColorToken::textSecondary));

    // The caller's binding wins when given; the panel's own set is still created then, but the
    // cards neither read nor write it.
    const CardContext card{theme, PelyxAccessibility::resolve(cx).reduceMotion,
                           expandedTaskIDs.value_or(internal.binding()), onCancel};
    // Cards are matched by task id and the open set holds the same ids, so ids must be unique: two
    // tasks sharing one would open and close together.
    return ui::VStack(
        ui::HorizontalAlignment::leading, theme.spacing().sm,
        {ui::ForEach(tasks, &PelyxAgentTask::id, [card](const PelyxAgentTask& task) { return taskCard(task, card); })});
}
