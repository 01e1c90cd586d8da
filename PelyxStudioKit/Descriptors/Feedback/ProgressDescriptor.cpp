/*
 * Offers the progress indicator to the studio: the fields to edit, a preview that can be cancelled
 * and restarted, and a Swift call written from the same values. progressPreview copies the
 * inspector's values into a ProgressPreview, while progressSnippet turns them into call arguments.
 * Both use stepOf for the steps form, so a given percentage lands on the same step in the drawing
 * and in the code. progressDescriptor ties fields, variants, preview and snippet together.
 */
#include <cmath>
#include <functional>
#include <optional>

#include "DODivadComponents/PelyxButton.h"
#include "DODivadComponents/PelyxCard.h"
#include "DODivadComponents/PelyxProgress.h"
#include "PelyxStudioKit/CodeGeneration/SwiftLiteral.h"
#include "PelyxStudioKit/Descriptors/Feedback/FeedbackDescriptors.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/PreviewIdentity.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/PreviewSceneStyle.h"
#include "PelyxStudioKit/Descriptors/SnippetText.h"
#include "PelyxStudioKit/Inspector/FieldKeys.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

namespace progress_descriptor {
namespace {

// Several keys share their names with fields of ProgressPreview below. Inside that struct label,
// style, percent and showsPercent mean its own fields; in the free functions they mean these keys,
// which read a value when used as an index and make a variant's value when called.
const TextKey label{"label", StudioKey("Label"), {.default_ = "Uploading sample.pdf", .maxLength = 60}};
const ChoiceKey<PelyxProgressStyle> style{"style",
                                          StudioKey("Style"),
                                          {{PelyxProgressStyle::linear, "linear", StudioKey("Linear")},
                                           {PelyxProgressStyle::circular, "circular", StudioKey("Circular")},
                                           {PelyxProgressStyle::ring, "ring", StudioKey("Ring")},
                                           {PelyxProgressStyle::steps, "steps", StudioKey("Steps")}}};
const ToggleKey indeterminate{"indeterminate", StudioKey("Indeterminate")};
// The range keeps stepOf within 0 to 4, so the step handed to the kit cannot pass stepCount: 10
// gives 0 (0.4 rounded), 40 gives 2 (1.6 rounded) and 100 gives 4.
const NumberKey percent{
    "percent", StudioKey("Percent complete"), {.lower = 0, .upper = 100, .step = 5, .default_ = 30}};
const ToggleKey showsPercent{"showsPercent", StudioKey("Show percentage"), true};
const ToggleKey cancellable{"cancellable", StudioKey("Cancel button")};

// The steps form always has four steps, a quarter of the way each.
constexpr int stepCount = 4;

// The step of four nearest to a percentage, halves away from zero (30 % is step 1, 15 % too).
int stepOf(double percentComplete) { return static_cast<int>(std::lround(percentComplete / (100.0 / stepCount))); }

// The configured indicator, whose cancel button swaps it for a "Cancelled" line with a
// "Restart" button, above fixed examples of rings, steps and waiting. The cancelled state is the
// preview's own and starts afresh whenever a value changes.
struct ProgressPreview : ui::Component<ProgressPreview> {
    std::optional<std::string> label;  // a text key for the kit
    std::optional<double> percent;     // none while indeterminate
    PelyxProgressStyle style = PelyxProgressStyle::linear;
    bool showsPercent = false;
    bool isCancellable = false;

    ui::View body(ui::Context& cx) const {
        const auto isCancelled = cx.state<bool>("isCancelled", false);
        std::function<void()> onCancel;
        // With the toggle off the function stays empty and is passed on like that, so the calls
        // below need no second version without a cancel button.
        if (isCancellable) onCancel = [isCancelled] { isCancelled.set(true); };

        ui::View live;
        // The order of the tests matters. Cancelled comes first because it replaces the indicator
        // in whatever style. Steps comes before the missing percentage, so an indeterminate steps
        // form is drawn at step 0 of 4 and does not reach the indeterminate call. The last branch
        // may read the percentage because the one before it has caught the empty case.
        if (isCancelled.get())
            live = ui::HStack(ui::VerticalAlignment::center,
                              {
                                  ui::Text(StudioL10n::text("Cancelled")).foregroundStyle(ui::ShapeStyle::secondary),
                                  ui::Spacer(),
                                  PelyxButton(StudioL10n::text("Restart"), [isCancelled] { isCancelled.set(false); },
                                              {.size = PelyxControlSize::small}),
                              });
        else if (style == PelyxProgressStyle::steps)
            live = PelyxProgress::stepped(label, percent ? stepOf(*percent) : 0, stepCount,
                                          {.showsValue = showsPercent, .onCancel = onCancel});
        else if (!percent)
            live = PelyxProgress::indeterminate(label, style, onCancel);
        else
            live = PelyxProgress::determinate(label, *percent, 100, style,
                                              {.showsValue = showsPercent, .onCancel = onCancel});

        // These samples give progress as a fraction of a total of 1, while the live indicator
        // counts to 100, so 0.46 here is as far along as 46 there.
        std::vector<ui::View> rings;
        for (const auto& [ringLabel, fraction] :
             {std::pair{StudioL10n::text("Storage"), 0.8}, std::pair{StudioL10n::text("Battery"), 0.46},
              std::pair{StudioL10n::text("Daily goal"), 0.62}})
            rings.push_back(PelyxProgress::determinate(ringLabel, fraction, 1, PelyxProgressStyle::ring)
                                .frame({.maxWidth = ui::infinity}));

        // The minimum height of 44 applies to the indicator and to the cancelled line alike, which
        // limits how far the examples below shift when one replaces the other.
        return ui::View(
                   PelyxCard{
                       .style = PelyxCardStyle::opaque,
                       .padding = PelyxSpacingStep::md,
                       .content =
                           ui::VStack(ui::HorizontalAlignment::leading, 16,
                                      {
                                          live.frame({.maxWidth = ui::infinity,
                                                      .minHeight = 44,
                                                      .alignment = style == PelyxProgressStyle::ring
                                                                       ? ui::Alignment::center
                                                                       : ui::Alignment::leading}),
                                          PreviewHairline{},
                                          previewEyebrow(ui::Text(StudioL10n::text("Rings"))),
                                          ui::HStack(ui::VerticalAlignment::top, 0, std::move(rings)),
                                          PreviewHairline{},
                                          previewEyebrow(ui::Text(StudioL10n::text("Steps and waiting"))),
                                          PelyxProgress::stepped(StudioL10n::text("Shipping address"), 2, stepCount),
                                          PelyxProgress::indeterminate(StudioL10n::text("Connecting to the printer"),
                                                                       PelyxProgressStyle::circular),
                                      })
                               .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading}),
                   })
            .frame({.maxWidth = 460});
    }

    // Compares the five fields, so a field added later takes part by itself, provided its type can
    // be compared. The cancel callback is made in body and not stored, as two std::function
    // objects cannot be compared.
    bool operator==(const ProgressPreview&) const = default;
};

// The identity is made from the inspector's values, which is what ends the cancelled state after
// an edit. An empty label is turned into no label here, as the snippet does by leaving the
// argument out.
ui::View progressPreview(const InspectorValues& values) {
    const std::string shownLabel = values[label];
    return ui::View(ProgressPreview{
                        .label = shownLabel.empty() ? std::nullopt : std::optional<std::string>(shownLabel),
                        .percent = values[indeterminate] ? std::nullopt : std::optional<double>(values[percent]),
                        .style = values[style],
                        .showsPercent = values[showsPercent],
                        .isCancellable = values[cancellable],
                    })
        .id(previewIdentity(values));
}

// Collects the arguments in the order they are written, since Swift expects labelled arguments in
// the order of their declaration. With the steps style and 30 percent the call contains "step: 1,
// of: 4".
std::string progressSnippet(const InspectorValues& values) {
    std::vector<std::string> arguments;
    if (const std::string shownLabel = values[label]; !shownLabel.empty())
        arguments.push_back(SwiftLiteral::string(shownLabel));
    const PelyxProgressStyle chosenStyle = values[style];
    if (chosenStyle == PelyxProgressStyle::steps) {
        // The steps form has no indeterminate drawing, so the toggle does not change its call.
        arguments.push_back("step: " + SwiftLiteral::number(stepOf(values[percent])));
        arguments.push_back("of: " + SwiftLiteral::number(stepCount));
        if (!values[showsPercent]) arguments.push_back("showsCount: false");
    } else {
        if (!values[indeterminate]) {
            arguments.push_back("value: " + SwiftLiteral::number(values[percent]));
            arguments.push_back("total: 100");
        }
        // The style to compare with is read from an indicator made without arguments, so it
        // follows the kit if that default changes. When caseArgument returns nothing, no style is
        // written.
        const PelyxProgressStyle kitStyle = PelyxProgress::indeterminate().style();
        if (auto form = SnippetText::caseArgument("style", chosenStyle, kitStyle)) arguments.push_back(*form);
        // The preview's indeterminate call takes no percentage option either, so the argument is
        // written for the determinate form alone.
        if (!values[indeterminate] && !values[showsPercent]) arguments.push_back("showsPercent: false");
    }
    if (values[cancellable]) arguments.push_back("onCancel: { }");
    // Unlike the kit's other calls this one keeps its parentheses without arguments.
    return "PelyxProgress(" + SnippetText::joined(arguments, ", ") + ")";
}

ComponentDescriptor progressDescriptor() {
    return ComponentDescriptor({
        .id = "pelyx-progress",
        .fields = {label, style, indeterminate, percent, showsPercent, cancellable},
        .variants =
            {
                {.id = "circular",
                 .title = StudioKey("Circular"),
                 .values = {style(PelyxProgressStyle::circular), label("Storage used"), percent(80)}},
                {.id = "ring",
                 .title = StudioKey("Ring"),
                 .values = {style(PelyxProgressStyle::ring), label("Storage used"), percent(80)}},
                {.id = "indeterminate",
                 .title = StudioKey("Indeterminate"),
                 .values = {indeterminate(true), label("Connecting")}},
                {.id = "cancellable", .title = StudioKey("With cancel"), .values = {cancellable(true)}},
            },
        .isComposable = true,
        .prefersStage = false,
        .isolatesNavigation = false,
        .preview = progressPreview,
        .snippet = progressSnippet,
    });
}

}  // namespace
}  // namespace progress_descriptor

ComponentDescriptor FeedbackDescriptors::progress() { return progress_descriptor::progressDescriptor(); }
