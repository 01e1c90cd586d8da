/*
 * Builds a text button whose appearance is left to two modifiers. The title constructors first
 * make a label view and then delegate to the constructor that takes any label. body puts the
 * spinner before that label, applies the label contrast inside the button and the chrome around
 * it, and disables the button while loading.
 */
#include "DODivadComponents/PelyxButton.h"

#include "DODivadComponents/PelyxButtonChrome.h"
#include "DODivadComponents/PelyxButtonLabel.h"
#include "DODivadCore/PelyxL10n.h"
#include "DODivadThemes/PelyxThemed.h"
#include "Platform/UI/Controls/ProgressView.h"
#include "Platform/UI/Stacks.h"

namespace {

// The symbol is chosen once, from the options. Changing isLoading on a finished button adds or
// removes the spinner but leaves the label as it was built.
ui::View titleLabel(ui::Text title, const PelyxButton::Options& options) {
    // The spinner stands in for the symbol while loading.
    return PelyxButtonLabel{.title = std::move(title),
                            .systemImage = options.isLoading ? std::nullopt : options.systemImage};
}

}  // namespace

PelyxButton::PelyxButton(const ui::LocalizedStringKey& title, std::function<void()> action, const Options& options)
    : PelyxButton(std::move(action), titleLabel(ui::Text(title), options), options) {}

PelyxButton::PelyxButton(std::string title, std::function<void()> action, const Options& options)
    : PelyxButton(std::move(action), titleLabel(ui::Text(std::move(title)), options), options) {}

// The title must not be null, because a std::string is constructed from it.
PelyxButton::PelyxButton(const char* title, std::function<void()> action, const Options& options)
    : PelyxButton(std::string(title), std::move(action), options) {}

// The other constructors end here. The parameters action and label hide the members of the same
// name, so the moves take from the parameters.
PelyxButton::PelyxButton(std::function<void()> action, ui::View label, const Options& options)
    : variant(options.variant),
      role(options.role),
      size(options.size),
      isLoading(options.isLoading),
      action(std::move(action)),
      label(std::move(label)) {}

ui::View PelyxButton::body(ui::Context& cx) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    const ui::View spinner = ui::when(
        isLoading, [] { return ui::ProgressView().controlSize(ui::ControlSize::small).accessibilityHidden(true); });
    // The contrast modifier wraps spinner and label together, so that both get the same foreground
    // on a prominent fill.
    const ui::View content = ui::HStack(ui::VerticalAlignment::center, theme.spacing().xs, {spinner, label})
                                 .modifier(pelyxButtonLabelContrast(variant, role));
    // Disabling is what blocks clicks while loading; the action itself is not guarded. When not
    // loading, the accessibility value is an empty string.
    return ui::Button(content, action, role)
        .modifier(pelyxButtonChrome(variant, role, size))
        .disabled(isLoading)
        .accessibilityValue(isLoading ? PelyxL10n::string(PelyxL10n::Key::loading) : std::string());
}
