/*
 * Describes the kit's banner to the studio, with an interactive preview and a Swift snippet read
 * from the same inspector values. The preview keeps two pieces of state, whether the banner is
 * shown and how often its action has run, and the closures it gives the kit's banner write to
 * them. bannerPreview ties the preview's identity to the values, which is what resets that state
 * after an edit. Below the configured banner come constant samples of the severities not currently
 * chosen.
 */
#include <optional>

#include "DODivadComponents/PelyxBanner.h"
#include "DODivadComponents/PelyxButton.h"
#include "PelyxStudioKit/CodeGeneration/SwiftLiteral.h"
#include "PelyxStudioKit/Descriptors/Feedback/FeedbackDescriptors.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/PreviewIdentity.h"
#include "PelyxStudioKit/Descriptors/SnippetText.h"
#include "PelyxStudioKit/Inspector/FieldKeys.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

namespace banner_descriptor {
namespace {

// The ids double as Swift case names: bannerSnippet puts a dot before the id, so "warning" becomes
// ".warning". Renaming one changes the generated code.
const ChoiceKey<PelyxBannerSeverity> severity{
    "severity",
    StudioKey("Severity"),
    {{PelyxBannerSeverity::information, "information", StudioKey("Information")},
     {PelyxBannerSeverity::success, "success", StudioKey("Success")},
     {PelyxBannerSeverity::warning, "warning", StudioKey("Warning")},
     {PelyxBannerSeverity::error, "error", StudioKey("Error")}}};
const TextKey title{"title", StudioKey("Title"), {.default_ = "Maintenance on Sunday", .maxLength = 80}};
const TextKey message{"message",
                      StudioKey("Message"),
                      {.default_ = "The service will be read-only from 2:00 to 4:00.", .maxLength = 200}};
const ToggleKey action{"action", StudioKey("Action button")};
const ToggleKey dismissible{"dismissible", StudioKey("Dismiss button")};

// Both strings are lookup keys, turned into text when the preview draws its samples.
struct SampleBanner {
    PelyxBannerSeverity severity;
    const char* title;    // looked up
    const char* message;  // looked up
};

// Holds one entry for each severity. The preview skips the entry that matches the configured one,
// so three samples are shown at a time.
constexpr SampleBanner sampleBanners[] = {
    {PelyxBannerSeverity::information, StudioKey("A new version is available"),
     StudioKey("Restart the app to install version 4.2.")},
    {PelyxBannerSeverity::success, StudioKey("Payment received"), StudioKey("Receipt R-2291 was sent to your inbox.")},
    {PelyxBannerSeverity::warning, StudioKey("Your card expires soon"),
     StudioKey("Update your payment method before the end of the month.")},
    {PelyxBannerSeverity::error, StudioKey("Synchronisation failed"),
     StudioKey("The server did not answer. Your changes are kept on this device.")},
};

// The configured banner, whose "Retry" counts its runs and whose dismiss button hides it behind
// a "Show banner" button, above the samples of the other severities. Both states are the
// preview's own and start afresh whenever a value changes.
struct BannerPreview : ui::Component<BannerPreview> {
    PelyxBannerSeverity severity = PelyxBannerSeverity::information;
    std::string title;
    // nullopt means the banner is given no message at all.
    std::optional<std::string> message;
    bool hasAction = false;
    bool isDismissible = false;

    ui::View body(ui::Context& cx) const {
        // Both start values apply again when the preview gets a new identity. Within one identity
        // they are independent: dismissing the banner leaves retryCount alone, so showing it again
        // brings the earlier count back.
        const auto isShown = cx.state<bool>("isShown", true);
        const auto retryCount = cx.state<int>("retryCount", 0);

        std::vector<ui::View> column;
        if (isShown.get()) {
            PelyxBanner live{.severity = severity, .title = ui::Text(title)};
            if (message) live.message = ui::Text(*message);
            // The closure holds a copy of the state handle and reads the count when it runs, so
            // repeated presses add up: 0, 1, 2. Without the toggle no action is set on the banner.
            if (hasAction)
                live.action = PelyxBannerAction{ui::Text(StudioL10n::text("Retry")),
                                                [retryCount] { retryCount.set(retryCount.get() + 1); }};
            if (isDismissible) live.onDismiss = [isShown] { isShown.set(false); };
            column.push_back(live);
            // Nothing is shown before the first run. The line belongs to the visible branch, so it
            // goes away together with a dismissed banner.
            if (retryCount.get() >= 1)
                column.push_back(ui::Text(StudioL10n::format("Action performed %d times", {retryCount.get()}))
                                     .font(ui::Font::caption)
                                     .foregroundStyle(ui::ShapeStyle::secondary));
        } else {
            column.push_back(PelyxButton(StudioL10n::text("Show banner"), [isShown] { isShown.set(true); },
                                         {.size = PelyxControlSize::small}));
        }
        // Runs in both branches, so the samples stay in place while the configured banner is
        // dismissed.
        for (const SampleBanner& sample : sampleBanners) {
            if (sample.severity != severity)
                column.push_back(PelyxBanner{.severity = sample.severity,
                                             .title = ui::Text(StudioL10n::text(sample.title)),
                                             .message = ui::Text(StudioL10n::text(sample.message))});
        }
        return ui::VStack(ui::HorizontalAlignment::leading, 12, std::move(column)).frame({.maxWidth = 460});
    }

    bool operator==(const BannerPreview&) const = default;
};

// A changed value gives a new identity, and with it new state. Without the id, a banner dismissed
// once would stay hidden while its title or severity was being edited. An empty message is turned
// into nullopt, matching the test in bannerSnippet.
ui::View bannerPreview(const InspectorValues& values) {
    const std::string shownMessage = values[message];
    return ui::View(BannerPreview{
                        .severity = values[severity],
                        .title = values[title],
                        .message = shownMessage.empty() ? std::nullopt : std::optional<std::string>(shownMessage),
                        .hasAction = values[action],
                        .isDismissible = values[dismissible],
                    })
        .id(previewIdentity(values));
}

// The severity is written each time, first and without a label; message, action and onDismiss
// follow just when they are set. The "warning" variant, for example, gives .warning, title,
// message and onDismiss, in that order.
std::string bannerSnippet(const InspectorValues& values) {
    using SwiftLiteral::string;
    std::vector<std::string> arguments{"." + severity.optionID(values[severity]), "title: " + string(values[title])};
    if (const std::string shownMessage = values[message]; !shownMessage.empty())
        arguments.push_back("message: " + string(shownMessage));
    if (values[action]) arguments.push_back("action: PelyxBannerAction(\"Retry\") { }");
    if (values[dismissible]) arguments.push_back("onDismiss: { }");
    return SnippetText::callText("PelyxBanner", arguments);
}

// The two toggles are each shown off by one variant: "warning" switches on the dismiss button and
// "error" the action.
ComponentDescriptor bannerDescriptor() {
    return ComponentDescriptor({
        .id = "pelyx-banner",
        .fields = {severity, title, message, action, dismissible},
        .variants =
            {
                {.id = "success",
                 .title = StudioKey("Success"),
                 .values = {severity(PelyxBannerSeverity::success), title("Payment received"), message("")}},
                {.id = "warning",
                 .title = StudioKey("Warning"),
                 .values = {severity(PelyxBannerSeverity::warning), title("Your card expires soon"),
                            message("Update your payment method before the end of the month."), dismissible(true)}},
                {.id = "error",
                 .title = StudioKey("Error"),
                 .values = {severity(PelyxBannerSeverity::error), title("Synchronisation failed"),
                            message("The server did not answer."), action(true)}},
            },
        .isComposable = true,
        .prefersStage = false,
        .isolatesNavigation = false,
        .preview = bannerPreview,
        .snippet = bannerSnippet,
    });
}

}  // namespace
}  // namespace banner_descriptor

// Makes the file-local descriptor reachable through the class, where builders() takes its address.
ComponentDescriptor FeedbackDescriptors::banner() { return banner_descriptor::bannerDescriptor(); }
