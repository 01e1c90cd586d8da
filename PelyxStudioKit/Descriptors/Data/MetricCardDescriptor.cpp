/*
 * Turns the inspector's values into two results that must agree: a live preview of a metric card
 * and the Swift call that creates one. The field keys are shared by both paths: metricCardPreview
 * reads them through configuredState into a MetricState, while metricCardSnippet reads the same
 * keys and writes text. The preview component then keeps its own load state, seeded from that
 * MetricState, so a retry changes the card without touching the inspector.
 */
#include <array>

#include "DODivadCore/PelyxLoadState.h"
#include "DODivadData/PelyxMetric.h"
#include "DODivadData/PelyxMetricCard.h"
#include "PelyxStudioKit/CodeGeneration/SwiftLiteral.h"
#include "PelyxStudioKit/Descriptors/Data/DataDescriptors.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/PreviewIdentity.h"
#include "PelyxStudioKit/Descriptors/SnippetText.h"
#include "PelyxStudioKit/Inspector/FieldKeys.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "Platform/UI/Stacks.h"

namespace metric_card_descriptor {
namespace {

using MetricState = PelyxLoadState<PelyxMetric>;

// Kept apart from MetricState because a choice field offers bare options, while a loaded state
// carries a metric and a failed one a message; configuredState adds those.
enum class CardState { loaded, loading, empty, idle, failed };

const TextKey title{"title", StudioKey("Title"), {.default_ = "Response time", .maxLength = 40}};
const ChoiceKey<CardState> state{"state",
                                 StudioKey("State"),
                                 {{CardState::loaded, "loaded", StudioKey("Loaded")},
                                  {CardState::loading, "loading", StudioKey("Loading")},
                                  {CardState::empty, "empty", StudioKey("Empty")},
                                  {CardState::idle, "idle", StudioKey("Idle")},
                                  {CardState::failed, "failed", StudioKey("Failed")}}};
const NumberKey value{"value", StudioKey("Value"), {.lower = 0, .upper = 1000, .step = 1, .default_ = 182}};
const TextKey unit{"unit", StudioKey("Unit"), {.default_ = "ms", .maxLength = 8}};
// Held in percent; the preview and the snippet both divide by 100, so the default -6 reaches them
// as -0.06.
const NumberKey change{"change", StudioKey("Change (%)"), {.lower = -50, .upper = 50, .step = 0.5, .default_ = -6}};
const ChoiceKey<PelyxMetricTone> tone{"tone",
                                      StudioKey("Tone"),
                                      {{PelyxMetricTone::neutral, "neutral", StudioKey("Neutral")},
                                       {PelyxMetricTone::positiveIsGood, "positiveIsGood", StudioKey("Up is good")},
                                       {PelyxMetricTone::negativeIsGood, "negativeIsGood", StudioKey("Down is good")}},
                                      PelyxMetricTone::negativeIsGood};

// The configured card's history, relative to its value: the line ends at the value itself.
constexpr std::array<double, 7> sparklineFactors{1.12, 1.09, 1.10, 1.05, 1.07, 1.02, 1.00};

// The two fixed cards beside the configured one, as on a small dashboard.
ui::View companionCards() {
    const std::string period = StudioL10n::text("vs last week");
    const PelyxMetric bookings{.value = 1284,
                               .change = 0.082,
                               .period = period,
                               .fractionDigits = {0, 0},
                               .tone = PelyxMetricTone::positiveIsGood,
                               .sparkline = {31, 34, 33, 38, 41, 40, 46}};
    // Both companions rise, but this one is toned negativeIsGood, so the row shows an unwelcome
    // increase beside a welcome one. The change is a fraction: 0.11 is 11 %.
    const PelyxMetric errorRate{.value = 0.42,
                                .unit = "%",
                                .change = 0.11,
                                .period = period,
                                .fractionDigits = {0, 2},
                                .tone = PelyxMetricTone::negativeIsGood,
                                .sparkline = {0.31, 0.30, 0.34, 0.33, 0.37, 0.40, 0.42}};
    return ui::HStack(ui::VerticalAlignment::top, 12,
                      {PelyxMetricCard(ui::LocalizedStringKey{StudioL10n::text("Bookings")},
                                       MetricState::loaded(bookings), {.systemImage = "calendar"}),
                       PelyxMetricCard(ui::LocalizedStringKey{StudioL10n::text("Error rate")},
                                       MetricState::loaded(errorRate), {.systemImage = "exclamationmark.triangle"})});
}

// The configured card over the two companions. Its load state is the preview's own, seeded
// once per identity; the failed card's retry moves it to loading, where it stays.
struct MetricCardPreview : ui::Component<MetricCardPreview> {
    std::string title;
    // Inside this struct the name hides the field key state, so body works from this seed and not
    // from the inspector's choice.
    MetricState state;
    bool hasRetry = false;

    ui::View body(ui::Context& cx) const {
        const auto current = cx.state<MetricState>("state", state);
        PelyxMetricCard::Options options{.systemImage = "gauge.with.dots.needle.50percent"};
        // The callback outlives this call of body, so it captures current by value; a reference
        // would dangle.
        if (hasRetry) options.onRetry = [current] { current.set(MetricState::loading()); };
        return ui::View(ui::VStack(ui::HorizontalAlignment::center, 12,
                                   {PelyxMetricCard(ui::LocalizedStringKey{title}, current.get(), std::move(options)),
                                    companionCards()}))
            .frame({.maxWidth = 460});
    }

    bool operator==(const MetricCardPreview&) const = default;
};

// The value, unit, change and tone fields count only for the loaded choice, since the other cases
// return first. There is no default label: a new CardState without a case here would fall through
// to the loaded metric.
MetricState configuredState(const InspectorValues& values) {
    switch (values[state]) {
        case CardState::loading: return MetricState::loading();
        case CardState::empty: return MetricState::empty();
        case CardState::idle: return MetricState::idle();
        case CardState::failed: return MetricState::failed(StudioL10n::text("The report could not be loaded."));
        case CardState::loaded: break;
    }
    const double shown = values[value];
    PelyxMetric metric{.value = shown,
                       .unit = values[unit].empty() ? std::nullopt : std::optional<std::string>(values[unit]),
                       .change = values[change] / 100,
                       .period = StudioL10n::text("vs last week"),
                       .fractionDigits = {0, 2},
                       .tone = values[tone]};
    // A value of 482 gives a history from 539.84 down to 482; a value of 0 makes every point 0.
    for (const double factor : sparklineFactors) metric.sparkline.push_back(factor * shown);
    return MetricState::loaded(std::move(metric));
}

// The identity is computed from the field values. When it changes, the component seeds its state
// afresh, so a card that a retry left loading starts again from the inspector's choice.
ui::View metricCardPreview(const InspectorValues& values) {
    return ui::View(MetricCardPreview{
                        .title = values[title],
                        .state = configuredState(values),
                        .hasRetry = values[state] == CardState::failed,
                    })
        .id(previewIdentity(values));
}

// Swift takes labelled arguments in their declared order, so the pushes below must keep theirs.
// The failure message and the period are written untranslated here, while the preview shows them
// through StudioL10n; each text therefore stands in both paths and has to be changed in both.
std::string metricCardSnippet(const InspectorValues& values) {
    const std::string head = "PelyxMetricCard(" + SwiftLiteral::string(values[title]);
    const CardState chosen = values[state];
    if (chosen == CardState::loading || chosen == CardState::empty || chosen == CardState::idle)
        return head + ", state: " + SwiftLiteral::enumCase(state.optionID(chosen), "idle") + ")";
    if (chosen == CardState::failed)
        return head + ", state: .failed(message: " + SwiftLiteral::string("The report could not be loaded.") +
               "), onRetry: { })";
    std::vector<std::string> arguments{"value: " + SwiftLiteral::number(values[value])};
    if (!values[unit].empty()) arguments.push_back("unit: " + SwiftLiteral::string(values[unit]));
    arguments.push_back("change: " + SwiftLiteral::number(values[change] / 100));
    arguments.push_back("period: " + SwiftLiteral::string("vs last week"));
    // Leaving neutral out is right only as long as the Swift initialiser defaults to it.
    if (values[tone] != PelyxMetricTone::neutral)
        arguments.push_back("tone: " + SwiftLiteral::enumCase(tone.optionID(values[tone]), "neutral"));
    return head + ", state: .loaded(PelyxMetric(" + SnippetText::joined(arguments, ", ") + ")))";
}

// A preset names just the values it sets: growth, for one, leaves the state alone. A key used in a
// preset must also stand in fields, or building the descriptor stops the program.
ComponentDescriptor metricCardDescriptor() {
    return ComponentDescriptor({
        .id = "pelyx-metric-card",
        .fields = {title, state, value, unit, change, tone},
        .variants =
            {
                {.id = "growth",
                 .title = StudioKey("Up is good"),
                 .values = {title("Monthly revenue"), value(482), unit("k$"), change(4),
                            tone(PelyxMetricTone::positiveIsGood)}},
                {.id = "loading", .title = StudioKey("Loading"), .values = {state(CardState::loading)}},
                {.id = "empty", .title = StudioKey("Empty"), .values = {state(CardState::empty)}},
                {.id = "failed", .title = StudioKey("Failed"), .values = {state(CardState::failed)}},
            },
        .isComposable = true,
        .prefersStage = false,
        .preview = metricCardPreview,
        .snippet = metricCardSnippet,
    });
}

}  // namespace
}  // namespace metric_card_descriptor

ComponentDescriptor DataDescriptors::metricCard() { return metric_card_descriptor::metricCardDescriptor(); }
