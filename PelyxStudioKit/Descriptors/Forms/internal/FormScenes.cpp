/*
 * Surrounds a component, called the hero, with a sample form so that it can be judged in context.
 * The public functions at the end each wrap the hero in a scene component. Three scenes hand their
 * content to FormPage for a common heading and width, while the verification screen lays out a
 * centred column of its own. Neighbouring sample fields keep their text in state taken from the
 * context, and the buttons have empty actions.
 */
#include "PelyxStudioKit/Descriptors/Forms/internal/FormScenes.h"

#include <vector>

#include "DODivadComponents/PelyxButton.h"
#include "DODivadForms/PelyxTextField.h"
#include "DODivadThemes/PelyxThemed.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/ScenePieces.h"
#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

namespace form_scenes {
namespace {

// Applies to the scenes built on FormPage; OTPScene sets its own maximum of 400.
constexpr double pageWidth = 420;

// The page every form scene shares: an eyebrow and a title over the content, at most 420
// points wide and leading-aligned.
struct FormPage : ui::Component<FormPage> {
    // Eyebrow and title arrive already looked up: the scenes call StudioL10n::text before filling
    // them in.
    std::string eyebrow;
    std::string title;
    std::vector<ui::View> content;

    ui::View body(ui::Context& cx) const {
        const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
        // The heading is a single row of the outer stack, so its two lines sit 4 points apart
        // while 18 points separate it from the content.
        std::vector<ui::View> rows{
            ui::VStack(ui::HorizontalAlignment::leading, 4,
                       {Eyebrow{.text = eyebrow}, ui::Text(title)
                                                      .font(theme.font(PelyxTextRole::title))
                                                      .foregroundStyle(theme.color(PelyxColorToken::textPrimary))})};
        // The content is copied, not moved, because body is const and may run again for the same
        // page.
        rows.insert(rows.end(), content.begin(), content.end());
        // The order matters: the width is capped first, and scenePage then wraps the column that
        // results.
        return ui::VStack(ui::HorizontalAlignment::leading, 18, std::move(rows))
            .frame({.maxWidth = pageWidth, .alignment = ui::Alignment::leading})
            .modifier(scenePage());
    }
};

// A sample field labelled with a looked-up text: no rules, messages verbatim.
ui::View sampleField(const std::string& label, ui::Binding<std::string> text, PelyxTextFieldOptions options) {
    return PelyxTextField(ui::Text::localized(label), std::move(text), std::move(options));
}

// The hero comes first here, ahead of the two sample fields.
struct TextFieldScene : ui::Component<TextFieldScene> {
    ui::View hero;

    ui::View body(ui::Context& cx) const {
        // The second argument is just the starting text. Each field needs a key of its own within
        // the scene, or the two would share one text.
        const auto username = cx.state<std::string>("username", std::string("ada.tremblay"));
        const auto postalCode = cx.state<std::string>("postalCode", std::string("H2X"));
        // The messages are fixed and do not react to typing. "H2X" is only the first half of the
        // format A1A 1A1, so the error suits the starting text.
        return FormPage{.eyebrow = StudioL10n::text("Account"),
                        .title = StudioL10n::text("Create your profile"),
                        .content = {hero,
                                    sampleField(StudioL10n::text("User name"), username.binding(),
                                                {.systemImage = "at",
                                                 .successMessage = StudioL10n::text("This name is available."),
                                                 .input = PelyxTextInputConfiguration::username()}),
                                    sampleField(StudioL10n::text("Postal code"), postalCode.binding(),
                                                {.systemImage = "mappin.and.ellipse",
                                                 .errorMessage = StudioL10n::text("Use the format A1A 1A1.")})}};
    }
};

// Here the hero sits between the e-mail field and the actions, where a password belongs in a
// sign-in form.
struct SecureFieldScene : ui::Component<SecureFieldScene> {
    ui::View hero;

    ui::View body(ui::Context& cx) const {
        const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
        const auto email = cx.state<std::string>("email", std::string("ada.tremblay@example.com"));
        // The spacer keeps at least 12 points between the question and the button and pushes them
        // to opposite edges. The question is plain text, not a button.
        const ui::View actions =
            ui::HStack(ui::VerticalAlignment::center, std::nullopt,
                       {ui::Text(StudioL10n::text("Forgot your password?"))
                            .font(theme.font(PelyxTextRole::callout).weight(ui::FontWeight::medium))
                            .foregroundStyle(theme.color(PelyxColorToken::primary)),
                        ui::Spacer(12),
                        PelyxButton(StudioL10n::text("Sign in"), [] {},
                                    {.systemImage = "arrow.right", .variant = PelyxButtonVariant::prominent})});
        return FormPage{
            .eyebrow = StudioL10n::text("Welcome back"),
            .title = StudioL10n::text("Sign in"),
            .content = {sampleField(StudioL10n::text("E-mail"), email.binding(),
                                    {.systemImage = "envelope", .input = PelyxTextInputConfiguration::email()}),
                        hero, actions}};
    }
};

struct TextAreaScene : ui::Component<TextAreaScene> {
    ui::View hero;
    // Set by textAreaScene from the caller's figure, which already includes the room around the
    // editor; a minimum height of 180 arrives as 180 + 64 = 244.
    double height = 0;

    ui::View body(ui::Context& cx) const {
        const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
        // Looked up once and used twice, as the visible text and as the accessibility label, so
        // that what is read aloud matches what is shown.
        const std::string rating = StudioL10n::text("Very good");
        std::vector<ui::View> stars;
        for (int index = 0; index < 5; ++index) {
            // Indices 0 to 3 are filled and index 4 is an outline, giving four stars out of five.
            const bool isFilled = index < 4;
            stars.push_back(ui::Image::system(isFilled ? "star.fill" : "star")
                                .foregroundStyle(
                                    theme.color(isFilled ? PelyxColorToken::warning : PelyxColorToken::textSecondary)));
        }
        // The padding adds to the row's spacing of 6, so the text stands 12 points from the last
        // star.
        stars.push_back(ui::Text(rating)
                            .font(theme.font(PelyxTextRole::callout))
                            .foregroundStyle(theme.color(PelyxColorToken::textSecondary))
                            .padding(ui::EdgeSet::leading, 6));
        // The font set on the row is meant for the star symbols, as the rating text already has
        // its own. Ignoring the children turns five images and a text into one accessibility
        // element, which then needs the explicit label.
        const ui::View ratingRow = ui::HStack(ui::VerticalAlignment::center, 6, std::move(stars))
                                       .font(ui::Font::textStyle(ui::TextStyle::title3))
                                       .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
                                       .accessibilityLabel(rating);
        // The leading spacer takes up the free width and pushes both buttons to the trailing edge.
        const ui::View actions =
            ui::HStack(ui::VerticalAlignment::center, 10,
                       {ui::Spacer(0), PelyxButton(StudioL10n::text("Cancel"), [] {}),
                        PelyxButton(StudioL10n::text("Send review"), [] {},
                                    {.systemImage = "paperplane", .variant = PelyxButtonVariant::prominent})});
        // Only the hero's height is fixed, its width stays free. The buttons below therefore keep
        // their place however much is typed into the editor.
        return FormPage{.eyebrow = StudioL10n::text("Your stay"),
                        .title = StudioL10n::text("Harbour Lofts, two nights"),
                        .content = {ratingRow, hero.frame(std::nullopt, height), actions}};
    }
};

// Does without FormPage because its heading is centred and starts with a tile, where FormPage is
// leading-aligned with an eyebrow.
struct OTPScene : ui::Component<OTPScene> {
    ui::View hero;
    bool hasError = false;

    ui::View body(ui::Context& cx) const {
        const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
        // Both branches are wrapped in ui::View because a conditional expression needs one common
        // type, and a label and a text differ. The time in the resend line is part of the text; no
        // timer runs.
        const ui::View status =
            hasError ? ui::View(ui::Label(ui::Text(StudioL10n::text("This code is not valid. Try again.")),
                                          ui::Image::system("exclamationmark.circle.fill"))
                                    .font(theme.font(PelyxTextRole::callout).weight(ui::FontWeight::medium))
                                    .foregroundStyle(theme.color(PelyxColorToken::destructive)))
                     : ui::View(ui::Text(StudioL10n::text("Resend the code in 0:24"))
                                    .font(theme.font(PelyxTextRole::callout).monospacedDigit())
                                    .foregroundStyle(theme.color(PelyxColorToken::textSecondary)));
        // The status comes last, directly under the hero, so switching hasError changes that one
        // line and leaves the rest of the column as it is.
        return ui::VStack(ui::HorizontalAlignment::center, 18,
                          {IconTile{.symbol = "lock.shield", .token = PelyxColorToken::primary, .side = 56},
                           ui::VStack(ui::HorizontalAlignment::center, 6,
                                      {ui::Text(StudioL10n::text("Check your phone"))
                                           .font(theme.font(PelyxTextRole::title))
                                           .foregroundStyle(theme.color(PelyxColorToken::textPrimary)),
                                       ui::Text(StudioL10n::text("Enter the code we sent to the number ending in 42."))
                                           .font(theme.font(PelyxTextRole::callout))
                                           .foregroundStyle(theme.color(PelyxColorToken::textSecondary))
                                           .multilineTextAlignment(ui::TextAlignment::center)}),
                           hero, status})
            .frame({.maxWidth = 400})
            .modifier(scenePage());
    }
};

}  // namespace
}  // namespace form_scenes

// The scene stores its own copy of the hero, so the caller's reference need not outlive the call.
// The same holds for the three functions below.
ui::View textFieldScene(const ui::View& hero) { return form_scenes::TextFieldScene{.hero = hero}; }

ui::View secureFieldScene(const ui::View& hero) { return form_scenes::SecureFieldScene{.hero = hero}; }

ui::View textAreaScene(const ui::View& hero, double height) {
    return form_scenes::TextAreaScene{.hero = hero, .height = height};
}

ui::View otpScene(const ui::View& hero, bool hasError) {
    return form_scenes::OTPScene{.hero = hero, .hasError = hasError};
}
