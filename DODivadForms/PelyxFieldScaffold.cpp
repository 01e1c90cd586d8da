/*
 * Stacks a field's label, the field itself and its message line into one column, with spacing,
 * fonts and colours from the resolved theme. Rows are collected in a vector from top to bottom, so
 * an absent part adds no row and no gap. At most one message is chosen, and the accessory can
 * share its row or stand there alone.
 */
#include "DODivadForms/PelyxFieldScaffold.h"

#include "DODivadCore/PelyxL10n.h"
#include "DODivadThemes/PelyxThemed.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"
#include "Platform/UI/Text.h"

namespace {

// Symbol and text become one accessibility element whose children are ignored, so a screen reader
// speaks `spoken` in place of the visible parts; the error case uses this to put a localized word
// before its message.
ui::View statusLine(const std::string& message, const char* symbol, PelyxColorToken role, std::string spoken,
                    const ResolvedPelyxTheme& theme) {
    return ui::HStack(ui::VerticalAlignment::firstTextBaseline, theme.spacing().xxs,
                      {ui::Image::system(symbol).accessibilityHidden(true), ui::Text(message)})
        .font(theme.font(PelyxTextRole::caption).weight(ui::FontWeight::medium))
        .foregroundStyle(theme.color(role))
        .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
        .accessibilityLabel(std::move(spoken));
}

}  // namespace

ui::View PelyxFieldScaffold::body(ui::Context& cx) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    std::vector<ui::View> rows;
    if (label) {
        const ui::Font font = theme.font(PelyxTextRole::callout).weight(ui::FontWeight::medium);
        rows.push_back(
            ui::HStack(ui::VerticalAlignment::firstTextBaseline, theme.spacing().xxs,
                       {ui::View(*label).font(font).foregroundStyle(theme.color(PelyxColorToken::textPrimary)),
                        ui::when(isRequired,
                                 [&] {
                                     return ui::Text("*")
                                         .font(font)
                                         .foregroundStyle(theme.color(PelyxColorToken::destructive))
                                         .accessibilityHidden(true);
                                 })})
                .accessibilityHidden(true));
    }
    rows.push_back(field);

    std::optional<ui::View> message;
    // The order of the branches is the precedence. Presence alone is tested, so an empty error
    // string still wins over a filled success message.
    if (error) {
        message = statusLine(*error, "exclamationmark.circle.fill", PelyxColorToken::destructive,
                             PelyxL10n::string(PelyxL10n::Key::error) + ": " + *error, theme);
    } else if (success) {
        message = statusLine(*success, "checkmark.circle.fill", PelyxColorToken::success, *success, theme);
    } else if (helper) {
        message = ui::View(*helper)
                      .font(theme.font(PelyxTextRole::caption))
                      .foregroundStyle(theme.color(PelyxColorToken::textSecondary));
    }
    // Empty views fill the missing slots so the spacer keeps its place: an accessory without a
    // message still sits at the trailing edge.
    if (message || accessory) {
        rows.push_back(
            ui::HStack(ui::VerticalAlignment::firstTextBaseline, theme.spacing().xs,
                       {message.value_or(ui::EmptyView()), ui::Spacer(), accessory.value_or(ui::EmptyView())})
                .padding(ui::EdgeSet::horizontal, theme.spacing().xxs * 0.5));
    }
    return ui::VStack(ui::HorizontalAlignment::leading, theme.spacing().xs * 0.75, std::move(rows));
}
