/*
 * Describes the kit's badge to the studio, with a preview and a Swift snippet both driven by the
 * same four field keys. The chosen kind decides which of the other fields count: text and status
 * badges use the label, count badges the number, and the tone applies to each kind. The preview
 * puts the configured badge in an inbox row above galleries built from constant tables, which do
 * not react to the inspector. liveBadge and badgeSnippet each switch over the kind and must stay
 * in step, or the snippet would no longer produce the badge on show.
 */
#include <cstdint>
#include <span>
#include <utility>

#include "DODivadComponents/PelyxBadge.h"
#include "DODivadComponents/PelyxCard.h"
#include "DODivadThemes/PelyxThemed.h"
#include "PelyxStudioKit/CodeGeneration/SwiftLiteral.h"
#include "PelyxStudioKit/Descriptors/Feedback/FeedbackDescriptors.h"
#include "PelyxStudioKit/Descriptors/Feedback/internal/TileHeading.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/PreviewSceneStyle.h"
#include "PelyxStudioKit/Descriptors/SnippetText.h"
#include "PelyxStudioKit/Inspector/FieldKeys.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/ViewThatFits.h"

namespace badge_descriptor {
namespace {

// The three forms of the kit's badge.
enum class BadgeContent { text, count, status };

const ChoiceKey<BadgeContent> kind{"kind",
                                   StudioKey("Content"),
                                   {{BadgeContent::text, "text", StudioKey("Text")},
                                    {BadgeContent::count, "count", StudioKey("Count")},
                                    {BadgeContent::status, "status", StudioKey("Status")}}};
const TextKey label{"label", StudioKey("Label"), {.default_ = "New", .maxLength = 24}};
// The upper limit is also the value the "capped" variant sets, so lowering it means changing that
// variant too.
const NumberKey count{"count", StudioKey("Count"), {.lower = 0, .upper = 150, .step = 1, .default_ = 7}};
// The option ids also end up in generated code: badgeSnippet writes the id after a dot, so
// "accent" gives "tone: .accent". An id must therefore match the Swift case name, while the
// StudioKey title can change freely.
const ChoiceKey<PelyxBadgeTone> tone{"tone",
                                     StudioKey("Tone"),
                                     {{PelyxBadgeTone::neutral, "neutral", StudioKey("Neutral")},
                                      {PelyxBadgeTone::accent, "accent", StudioKey("Accent")},
                                      {PelyxBadgeTone::success, "success", StudioKey("Success")},
                                      {PelyxBadgeTone::warning, "warning", StudioKey("Warning")},
                                      {PelyxBadgeTone::critical, "critical", StudioKey("Critical")}},
                                     PelyxBadgeTone::accent};

// Holds the lookup key rather than the finished text, so the tables can be constexpr and sampleRow
// can look the label up each time it builds a row.
struct LabelSample {
    const char* label;  // looked up
    PelyxBadgeTone tone;
};

constexpr LabelSample toneSamples[] = {{StudioKey("New"), PelyxBadgeTone::accent},
                                       {StudioKey("Beta"), PelyxBadgeTone::neutral},
                                       {StudioKey("Paid"), PelyxBadgeTone::success},
                                       {StudioKey("Due soon"), PelyxBadgeTone::warning},
                                       {StudioKey("Failed"), PelyxBadgeTone::critical}};
// The order matters: the soft status row takes the first three entries, so "Blocked" appears in
// the first status row alone. An entry inserted before it would change which ones the soft row
// shows.
constexpr LabelSample statusSamples[] = {{StudioKey("Online"), PelyxBadgeTone::success},
                                         {StudioKey("Away"), PelyxBadgeTone::warning},
                                         {StudioKey("Offline"), PelyxBadgeTone::neutral},
                                         {StudioKey("Blocked"), PelyxBadgeTone::critical}};

struct CountSample {
    // A system image name, passed on as it is and not looked up.
    const char* symbol;
    std::int64_t count;
    PelyxBadgeTone tone;
};

// The counts cover zero, single digits and a three-digit number, so the pinned badge can be judged
// at quite different widths.
constexpr CountSample countSamples[] = {{"bell.fill", 7, PelyxBadgeTone::critical},
                                        {"envelope.fill", 128, PelyxBadgeTone::critical},
                                        {"cart.fill", 2, PelyxBadgeTone::accent},
                                        {"bubble.left.fill", 0, PelyxBadgeTone::critical}};

// The badges side by side, or, when the row is too narrow for them, closer together and scaled
// down from the leading edge rather than wrapped.
ui::View fittingRow(const std::vector<std::pair<std::string, PelyxBadge>>& badges) {
    // Builds the views anew for each spacing, since both candidates below need their own set.
    // Capturing badges by reference is fine because both calls are made before fittingRow returns.
    const auto row = [&badges](double spacing) {
        std::vector<ui::View> views;
        for (const auto& [identity, badge] : badges) views.push_back(ui::View(badge).id(ui::AnyHashable(identity)));
        return ui::HStack(ui::VerticalAlignment::center, spacing, std::move(views));
    };
    // The candidates are tried in order and measured along the horizontal axis alone. For five
    // badges the first needs 4 gaps of 8, so 32 in all, and the second 4 gaps of 4, so 16. Scaling
    // from the leading edge keeps the smaller row aligned with the content above it.
    return ui::ViewThatFits(ui::AxisSet::only(ui::Axis::horizontal),
                            {row(8), row(4).scaleEffect(0.86, ui::UnitPoint::leading)});
}

// make receives the looked-up text and the sample's tone and returns a badge; it is called during
// the loop and not kept.
template <class Make>
ui::View sampleRow(std::span<const LabelSample> samples, Make&& make) {
    std::vector<std::pair<std::string, PelyxBadge>> badges;
    for (const LabelSample& sample : samples) {
        // The looked-up text is both what the badge says and its identity within the row, so the
        // labels of one table must stay distinct in each language.
        const std::string text = StudioL10n::text(sample.label);
        badges.emplace_back(text, make(text, sample.tone));
    }
    return fittingRow(badges);
}

// The configured badge at the end of an inbox row, above fixed galleries of the tones (solid and
// soft), of counts pinned to symbols and of statuses. It keeps no state.
struct BadgePreview : ui::Component<BadgePreview> {
    BadgeContent content = BadgeContent::text;
    std::string label;
    std::int64_t count = 0;
    PelyxBadgeTone tone = PelyxBadgeTone::neutral;

    // Each form takes just the fields it needs: a count ignores the label, while status and text
    // ignore the number. Text is handled after the switch, which also gives the function a return
    // on each path.
    PelyxBadge liveBadge() const {
        switch (content) {
            case BadgeContent::count: return PelyxBadge::count(count, {.tone = tone});
            case BadgeContent::status: return PelyxBadge::status(label, tone);
            case BadgeContent::text: break;
        }
        return PelyxBadge(label, tone);
    }

    ui::View body(ui::Context& cx) const {
        const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
        // Fixes the style and returns a maker of the shape sampleRow calls. The inner lambda
        // copies style, because the outer call's parameter is gone by the time the maker runs.
        const auto textBadges = [](PelyxBadgeStyle style) {
            return [style](const std::string& text, PelyxBadgeTone sampleTone) {
                return PelyxBadge(text, sampleTone, style);
            };
        };
        // The style is optional here, unlike above: nullopt leaves the choice to the kit, as the
        // first status row does, and the second row asks for soft.
        const auto statusBadges = [](std::optional<PelyxBadgeStyle> style) {
            return [style](const std::string& text, PelyxBadgeTone sampleTone) {
                return PelyxBadge::status(text, sampleTone, {.style = style});
            };
        };
        std::vector<ui::View> counts;
        for (const CountSample& sample : countSamples) counts.push_back(countSample(theme, sample));

        // From top to bottom: the inbox row, the tones in solid and soft, the counts, and the
        // statuses in the default style and in soft. The inner frame has no width limit, so the
        // column fills the card, and the outer one stops the card at 460.
        return ui::View(PelyxCard{
                            .style = PelyxCardStyle::opaque,
                            .padding = PelyxSpacingStep::md,
                            .content = ui::VStack(ui::HorizontalAlignment::leading, 14,
                                                  {
                                                      inboxRow(theme),
                                                      PreviewHairline{},
                                                      previewEyebrow(ui::Text(StudioL10n::text("Tones"))),
                                                      sampleRow(toneSamples, textBadges(PelyxBadgeStyle::solid)),
                                                      sampleRow(toneSamples, textBadges(PelyxBadgeStyle::soft)),
                                                      PreviewHairline{},
                                                      previewEyebrow(ui::Text(StudioL10n::text("Counts"))),
                                                      ui::HStack(ui::VerticalAlignment::center, 22, std::move(counts))
                                                          .padding(ui::EdgeSet::top, 4),
                                                      PreviewHairline{},
                                                      previewEyebrow(ui::Text(StudioL10n::text("Status"))),
                                                      sampleRow(statusSamples, statusBadges(std::nullopt)),
                                                      sampleRow(std::span(statusSamples).first(3),
                                                                statusBadges(PelyxBadgeStyle::soft)),
                                                  })
                                           .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading}),
                        })
            .frame({.maxWidth = 460});
    }

    // The spacer takes up the free width between heading and badge, which pushes the configured
    // badge to the trailing end.
    ui::View inboxRow(const ResolvedPelyxTheme& theme) const {
        return ui::HStack(ui::VerticalAlignment::center, 12,
                          {
                              tileHeading(theme, "tray.full.fill", StudioL10n::text("Inbox"),
                                          StudioL10n::text("Updated a minute ago")),
                              ui::Spacer(8),
                              liveBadge(),
                          });
    }

    // The order of the modifiers matters. The fixed 44 by 44 frame comes before the background, so
    // the tile is square whatever the symbol's shape. The badge is attached after the symbol has
    // been hidden from accessibility, which leaves the badge outside the hidden part.
    static ui::View countSample(const ResolvedPelyxTheme& theme, const CountSample& sample) {
        const ui::Color ink = theme.color(PelyxColorToken::textPrimary);
        return ui::Image::system(sample.symbol)
            .font(ui::Font::system(19, ui::FontWeight::medium))
            .foregroundStyle(ink)
            .frame(44, 44)
            .background(ink.opacity(0.07), ui::RoundedRectangle(12, ui::RoundedCornerStyle::continuous))
            .accessibilityHidden(true)
            .modifier(pelyxBadge(sample.count, {.tone = sample.tone}));
    }

    bool operator==(const BadgePreview&) const = default;
};

// The number field moves in steps of 1 from 0, so the cast to a whole number drops no fraction.
// The label and the count are both passed on whatever the kind; liveBadge picks between them.
ui::View badgePreview(const InspectorValues& values) {
    return BadgePreview{
        .content = values[kind],
        .label = values[label],
        .count = static_cast<std::int64_t>(values[count]),
        .tone = values[tone],
    };
}

std::string badgeSnippet(const InspectorValues& values) {
    using SwiftLiteral::string;
    // The kit's defaults go unsaid, as a person writing the call would leave them out.
    const PelyxBadgeTone chosenTone = values[tone];
    // Built up front because each kind may need it; whether it is added is decided per case below.
    const std::string toneArgument = "tone: ." + tone.optionID(chosenTone);
    std::vector<std::string> arguments;
    // Count and text compare the tone with the kit's own defaults, so the snippet follows if those
    // change. A status names its tone each time: the "status" variant gives status: "Online",
    // tone: .success.
    switch (values[kind]) {
        case BadgeContent::count:
            arguments.push_back("count: " + SwiftLiteral::number(values[count]));
            if (chosenTone != PelyxCountBadgeOptions{}.tone) arguments.push_back(toneArgument);
            break;
        case BadgeContent::status:
            arguments.push_back("status: " + string(values[label]));
            arguments.push_back(toneArgument);
            break;
        case BadgeContent::text:
            arguments.push_back(string(values[label]));
            if (chosenTone != PelyxBadge::defaultTextTone) arguments.push_back(toneArgument);
            break;
    }
    return SnippetText::callText("PelyxBadge", arguments);
}

// The "count" variant sets kind and tone but no number, while "capped" sets 150 as well. Calling a
// key, as in count(150), makes the value for that field.
ComponentDescriptor badgeDescriptor() {
    return ComponentDescriptor({
        .id = "pelyx-badge",
        .fields = {kind, label, count, tone},
        .variants =
            {
                {.id = "count",
                 .title = StudioKey("Count"),
                 .values = {kind(BadgeContent::count), tone(PelyxBadgeTone::critical)}},
                {.id = "capped",
                 .title = StudioKey("Capped count"),
                 .values = {kind(BadgeContent::count), count(150), tone(PelyxBadgeTone::critical)}},
                {.id = "status",
                 .title = StudioKey("Status"),
                 .values = {kind(BadgeContent::status), label("Online"), tone(PelyxBadgeTone::success)}},
            },
        .isComposable = true,
        .prefersStage = false,
        .isolatesNavigation = false,
        .preview = badgePreview,
        .snippet = badgeSnippet,
    });
}

}  // namespace
}  // namespace badge_descriptor

// Gives builders() a member whose address it can list, while the descriptor code itself stays
// local to its namespace.
ComponentDescriptor FeedbackDescriptors::badge() { return badge_descriptor::badgeDescriptor(); }
