/*
 * Describes the kit's alert to the studio by turning one set of inspector values into a preview
 * and a Swift snippet. The field keys at the top tie the two together: alertPreview and
 * alertSnippet read the values through them, and the descriptor lists them as its fields. The
 * preview offers the dialog twice, as a drawing that follows the inspector and as a real dialog
 * raised from a button. Both take their buttons from presetButtons, while the snippet spells the
 * same sets out as text, so a change to a set has to be made in both places.
 */
#include <algorithm>
#include <optional>

#include "DODivadComponents/PelyxAlert.h"
#include "DODivadComponents/PelyxAlertModifier.h"
#include "DODivadComponents/PelyxAlertValidator.h"
#include "DODivadComponents/PelyxButton.h"
#include "DODivadCore/PelyxL10n.h"
#include "DODivadEffects/PelyxSurfaceModifier.h"
#include "DODivadThemes/PelyxThemed.h"
#include "PelyxStudioKit/CodeGeneration/SwiftLiteral.h"
#include "PelyxStudioKit/Descriptors/Feedback/FeedbackDescriptors.h"
#include "PelyxStudioKit/Descriptors/Feedback/internal/TileHeading.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/ListingArtwork.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/PreviewSceneStyle.h"
#include "PelyxStudioKit/Descriptors/SnippetText.h"
#include "PelyxStudioKit/Inspector/FieldKeys.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "Platform/Foundation/Uuid.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

namespace alert_descriptor {
namespace {

// The sets of buttons the inspector offers; the kit adds OK or Cancel where a dialog needs them.
enum class ButtonSet { ok, save, delete_ };

// A key has three uses below: listed in fields it is part of the descriptor, as an index into
// InspectorValues it reads the current value, and called with a value it fills that field in a
// variant. InlineDialog has members of the same names, which hide the keys inside its methods.
const TextKey title{"title", StudioKey("Title"), {.default_ = "Delete this draft?", .maxLength = 60}};
const TextKey message{"message",
                      StudioKey("Message"),
                      {.default_ = "\u201cBudget 2027\u201d will be removed from every device. This cannot be undone.",
                       .maxLength = 160}};
const ChoiceKey<PelyxAlertStyle> style{
    "style",
    StudioKey("Style"),
    {{PelyxAlertStyle::alert, "alert", StudioKey("Alert")},
     {PelyxAlertStyle::confirmation, "confirmation", StudioKey("Confirmation dialog")}}};
const ChoiceKey<ButtonSet> buttons{"buttons",
                                   StudioKey("Buttons"),
                                   {{ButtonSet::ok, "ok", StudioKey("OK only")},
                                    {ButtonSet::save, "save", StudioKey("Save, discard, cancel")},
                                    {ButtonSet::delete_, "delete", StudioKey("Destructive only")}},
                                   ButtonSet::delete_};

// The buttons of a set, in the caller's order; every action does nothing.
std::vector<PelyxAlertButton> presetButtons(ButtonSet set) {
    switch (set) {
        case ButtonSet::save:
            return {PelyxAlertButton(StudioL10n::text("Save")),
                    PelyxAlertButton::destructive(StudioL10n::text("Discard")),
                    PelyxAlertButton::cancel(PelyxL10n::string(PelyxL10n::Key::cancel))};
        case ButtonSet::delete_: return {PelyxAlertButton::destructive(StudioL10n::text("Delete"))};
        // No OK button is made here. The empty list returned below goes to normalizedButtons
        // together with an OK title for the button to be added.
        case ButtonSet::ok: break;
    }
    return {};
}

// The dialog as the kit would lay it out, drawn in place so it stays visible beside the
// inspector: its pills are pictures, not buttons.
struct InlineDialog : ui::Component<InlineDialog> {
    std::string title;
    std::optional<std::string> message;
    PelyxAlertStyle style = PelyxAlertStyle::alert;
    ButtonSet buttonSet = ButtonSet::delete_;

    ui::View body(ui::Context& cx) const {
        const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
        // The real dialog is given the raw preset list, so the drawing has to run the kit's
        // validator itself to show the buttons the kit adds. This result, not the preset, sets the
        // number and order of the pills.
        const std::vector<PelyxAlertButton> shown = PelyxAlertValidator::normalizedButtons(
            presetButtons(buttonSet), style, PelyxL10n::string(PelyxL10n::Key::ok),
            PelyxL10n::string(PelyxL10n::Key::cancel));
        // May be empty; an empty optional equals no index, so the loop below then emphasises
        // nothing.
        const std::optional<std::size_t> defaultIndex = PelyxAlertValidator::defaultButtonIndex(shown);
        // A confirmation stacks its buttons whatever their number, an alert from three upwards.
        // Two buttons in an alert therefore share a row.
        const bool stacked = style == PelyxAlertStyle::confirmation || shown.size() > 2;

        std::vector<ui::View> pills;
        for (std::size_t index = 0; index < shown.size(); ++index) {
            // Being the default is not enough for the filled look: a destructive or cancel button
            // at that index stays unfilled.
            const bool emphasised = defaultIndex == index && shown[index].role() == PelyxAlertButtonRole::default_;
            // The identity is the index in the validated list, taken before any reversal, so it
            // stays with its button wherever the pill ends up.
            pills.push_back(pill(theme, shown[index], emphasised).id(ui::AnyHashable(static_cast<int>(index))));
        }
        // In a row the first button of the list goes to the trailing end, so a list of A, B is
        // drawn as B, A. A column keeps the list order from top to bottom.
        if (!stacked) std::reverse(pills.begin(), pills.end());

        std::vector<ui::View> texts{ui::Text(title)
                                        .font(theme.font(PelyxTextRole::headline))
                                        .foregroundStyle(theme.color(PelyxColorToken::textPrimary))};
        if (message && !message->empty())
            texts.push_back(ui::Text(*message)
                                .font(theme.font(PelyxTextRole::callout))
                                .foregroundStyle(theme.color(PelyxColorToken::textSecondary)));

        // An alert is held to a width of 300, while a confirmation gets no limit here. The surface
        // comes after the padding and the frame, so it lies behind the padded content and not just
        // behind the texts. Combining the children under one label makes the drawing a single
        // accessibility element, in keeping with pills that cannot be pressed.
        return ui::VStack(ui::HorizontalAlignment::leading, 14,
                          {
                              ui::VStack(ui::HorizontalAlignment::leading, 6, std::move(texts))
                                  .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading})
                                  .padding(ui::EdgeSet::horizontal, 6)
                                  .padding(ui::EdgeSet::top, 4),
                              stacked ? ui::View(ui::VStack(ui::HorizontalAlignment::center, 8, std::move(pills)))
                                      : ui::View(ui::HStack(8, std::move(pills))),
                          })
            .padding(16)
            .frame({.maxWidth = style == PelyxAlertStyle::alert ? std::optional<double>(300) : std::nullopt})
            .modifier(pelyxSurface(PelyxSurfaceStyle::standard(),
                                   ui::RoundedRectangle(30, ui::RoundedCornerStyle::continuous)))
            .accessibilityElement(ui::AccessibilityChildBehavior::combine)
            .accessibilityLabel(StudioL10n::text("Inline drawing of the dialog"));
    }

    // The text colour is settled in order: emphasis first, then the destructive role, then the
    // ordinary text colour. A cancel pill differs from an ordinary unemphasised one by its heavier
    // weight alone.
    static ui::View pill(const ResolvedPelyxTheme& theme, const PelyxAlertButton& button, bool emphasised) {
        const bool isCancel = button.role() == PelyxAlertButtonRole::cancel;
        const ui::Color textColor = emphasised ? theme.labelColor(PelyxColorToken::primary)
                                    : button.role() == PelyxAlertButtonRole::destructive
                                        ? theme.color(PelyxColorToken::destructive)
                                        : theme.color(PelyxColorToken::textPrimary);
        const ui::Color fill =
            emphasised ? theme.color(PelyxColorToken::primary) : theme.color(PelyxColorToken::textPrimary).opacity(0.1);
        return ui::Text(button.title())
            .lineLimit(1)
            .font(theme.font(PelyxTextRole::body)
                      .weight(emphasised || isCancel ? ui::FontWeight::semibold : ui::FontWeight::medium))
            .foregroundStyle(textColor)
            .frame({.maxWidth = ui::infinity, .minHeight = 46})
            .background(fill, ui::Capsule(ui::RoundedCornerStyle::continuous));
    }

    // Compares the members one by one, including any added later; AlertPreview's own comparison
    // depends on it through its dialog member.
    bool operator==(const InlineDialog&) const = default;
};

// A dimmed document under the drawn dialog, and a button presenting the kit's real dialog. The
// presented dialog is the preview's own state and keeps the values it was presented with.
struct AlertPreview : ui::Component<AlertPreview> {
    InlineDialog dialog;

    ui::View body(ui::Context& cx) const {
        const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
        // nullopt means no dialog is up. The button writes this state and the pelyxAlert modifier
        // is bound to it.
        const auto presented = cx.state<std::optional<PelyxAlert>>("alert", std::nullopt);
        const bool isConfirmation = dialog.style == PelyxAlertStyle::confirmation;

        // The layers go from back to front: document, dimming, dialog. A confirmation sits at the
        // bottom with 14 of padding, an alert in the centre with 28, and the dimming is stronger
        // in a dark theme, 0.45 against 0.22.
        const ui::View scene = previewScene(ui::ZStack(isConfirmation ? ui::Alignment::bottom : ui::Alignment::center,
                                                       {
                                                           document(theme),
                                                           ui::Color::black.opacity(theme.isDark() ? 0.45 : 0.22),
                                                           ui::View(dialog).padding(isConfirmation ? 14 : 28),
                                                       }),
                                            400);
        const ui::View present =
            ui::View(PelyxButton(isConfirmation ? StudioL10n::text("Present the real dialog")
                                                : StudioL10n::text("Present the real alert"),
                                 [presented, shown = dialog] {
                                     // shown is a copy of the dialog, because this closure runs
                                     // after body has returned. The random string differs on each
                                     // press, so presenting the same texts twice still makes two
                                     // distinct alerts.
                                     presented.set(PelyxAlert(shown.title, shown.message, shown.style,
                                                              presetButtons(shown.buttonSet),
                                                              fnd::Uuid::random().string()));
                                 },
                                 {.systemImage = "exclamationmark.bubble", .size = PelyxControlSize::small}))
                .modifier(pelyxAlert(presented.binding()));
        return ui::VStack(ui::HorizontalAlignment::center, 14, {scene, present});
    }

    // Pure backdrop, hidden from accessibility so that its sample texts are not read out beside
    // the dialog's.
    static ui::View document(const ResolvedPelyxTheme& theme) {
        return ui::VStack(ui::HorizontalAlignment::leading, 12,
                          {
                              tileHeading(theme, "doc.text.fill", StudioL10n::text("Budget 2027"),
                                          StudioL10n::text("Draft · edited today, 09:41"))
                                  .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading}),
                              ui::View(ListingArtwork{.subject = ListingArtwork::Subject::courtyard})
                                  .frame({.maxHeight = ui::infinity})
                                  .clipShape(ui::RoundedRectangle(14, ui::RoundedCornerStyle::continuous)),
                          })
            .padding(16)
            .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::topLeading})
            .accessibilityHidden(true);
    }

    bool operator==(const AlertPreview&) const = default;
};

ui::View alertPreview(const InspectorValues& values) {
    // An empty message becomes nullopt, so the drawn and the presented dialog get no message
    // rather than an empty one; alertSnippet leaves the argument out by the same test. In the
    // initialiser below, the name after the dot is the struct's member and the one in brackets is
    // the field key.
    const std::string shownMessage = values[message];
    return AlertPreview{.dialog = {
                            .title = values[title],
                            .message = shownMessage.empty() ? std::nullopt : std::optional<std::string>(shownMessage),
                            .style = values[style],
                            .buttonSet = values[buttons],
                        }};
}

std::string alertSnippet(const InspectorValues& values) {
    using SwiftLiteral::string;
    std::vector<std::string> arguments{"title: " + string(values[title])};
    if (const std::string shownMessage = values[message]; !shownMessage.empty())
        arguments.push_back("message: " + string(shownMessage));
    // A throwaway PelyxAlert supplies the kit's own default style for the comparison, so no copy
    // of that default is kept here. When caseArgument returns nothing, no style argument is
    // written.
    if (auto form = SnippetText::caseArgument("style", values[style], PelyxAlert("").style()))
        arguments.push_back(*form);
    // Has to mirror presetButtons. The OK set adds no argument, just as it returns no buttons
    // there. The titles are fixed English text here, whereas the preview looks its titles up.
    switch (values[buttons]) {
        case ButtonSet::save:
            arguments.push_back("buttons: [PelyxAlertButton(\"Save\") { }, .destructive(\"Discard\") { }, .cancel()]");
            break;
        case ButtonSet::delete_: arguments.push_back("buttons: [.destructive(\"Delete\") { }]"); break;
        case ButtonSet::ok: break;
    }
    // The separator's eight spaces match the indent before the first argument. With a title, a
    // message and the destructive set, the call gets three argument lines, the first two ending in
    // a comma.
    return "// Bind the alert to your own @State PelyxAlert? and set it from the button.\n"
           "PelyxButton(\"Show alert\", systemImage: \"exclamationmark.bubble\") { }\n"
           "    .pelyxAlert(.constant(PelyxAlert(\n"
           "        " +
           SnippetText::joined(arguments, ",\n        ") + "\n    )))";
}

// A variant names just the fields it sets: "unsaved" and "ok" say nothing about style, while
// "confirmation" sets it. The preview and the snippet are handed over as functions and are not run
// here.
ComponentDescriptor alertDescriptor() {
    return ComponentDescriptor({
        .id = "pelyx-alert",
        .fields = {title, message, style, buttons},
        .variants =
            {
                {.id = "unsaved",
                 .title = StudioKey("Unsaved changes"),
                 .values = {title("Save changes?"),
                            message("Your edits to \u201cBudget 2027\u201d will be lost otherwise."),
                            buttons(ButtonSet::save)}},
                {.id = "ok",
                 .title = StudioKey("OK only"),
                 .values = {title("Export finished"), message("The file was written to Documents."),
                            buttons(ButtonSet::ok)}},
                {.id = "confirmation",
                 .title = StudioKey("Destructive confirmation"),
                 .values = {title("Delete this draft?"), message("This cannot be undone."),
                            style(PelyxAlertStyle::confirmation), buttons(ButtonSet::delete_)}},
            },
        .isComposable = false,
        .prefersStage = false,
        .isolatesNavigation = false,
        .preview = alertPreview,
        .snippet = alertSnippet,
    });
}

}  // namespace
}  // namespace alert_descriptor

ComponentDescriptor FeedbackDescriptors::alert() { return alert_descriptor::alertDescriptor(); }
