/*
 * Draws the list form of the model picker: a heading and a card for each provider, with one button
 * row per model, or a single card when there are no groups. The picker's data passes down from
 * list to group to row, and a click travels back through its `pick` function. The rows hold no
 * selection of their own; the mark is worked out from the picker's selected ID each time the list
 * is built.
 */
#include "DODivadAI/PelyxModelCatalog.h"
#include "DODivadAI/PelyxModelChipFlow.h"
#include "DODivadAI/internal/PelyxModelPickerParts.h"
#include "DODivadCore/PelyxL10n.h"
#include "DODivadEffects/PelyxOpaqueSurfaceModifier.h"
#include "DODivadThemes/ResolvedPelyxTheme.h"
#include "Platform/Foundation/TextFolding.h"
#include "Platform/Foundation/Unicode.h"
#include "Platform/UI/Accessibility.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Layout.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/Spacer.h"
#include "Platform/UI/Stacks.h"

namespace pelyx_ai {

namespace {

// The symbol and text come from the availability itself; only the colour is decided here, and it
// goes on the whole stack so that both share it. The capsule outline reuses that colour at a lower
// opacity.
ui::View availabilityBadge(const PelyxModelInfo& model, const ResolvedPelyxTheme& theme) {
    const ui::Color color =
        theme.color(model.availability.isSelectable() ? PelyxColorToken::primary : PelyxColorToken::textSecondary);
    return ui::HStack(ui::VerticalAlignment::center, 4,
                      {ui::Image::system(std::string(model.availability.symbolName()))
                           .font(ui::Font::system(10, ui::FontWeight::bold)),
                       ui::Text(PelyxL10n::string(model.availability.labelKey()))
                           .font(theme.font(PelyxTextRole::caption).weight(ui::FontWeight::semibold))})
        .foregroundStyle(color)
        .padding(ui::EdgeSet::horizontal, 7)
        .padding(ui::EdgeSet::vertical, 3)
        .overlay(ui::Capsule(ui::RoundedCornerStyle::continuous).strokeBorder(color.opacity(0.45), 1));
}

ui::View capabilityChips(const PelyxModelInfo& model, const ResolvedPelyxTheme& theme) {
    const ui::Color secondary = theme.color(PelyxColorToken::textSecondary);
    std::vector<ui::View> chips;
    for (const auto& row : model.capabilities.descriptors())
        chips.push_back(
            ui::HStack(
                ui::VerticalAlignment::center, 4,
                {ui::Image::system(std::string(row.symbolName())).font(ui::Font::system(10, ui::FontWeight::semibold)),
                 ui::Text(row.label()).font(theme.font(PelyxTextRole::caption).weight(ui::FontWeight::medium))})
                .foregroundStyle(secondary)
                .padding(ui::EdgeSet::horizontal, 8)
                .padding(ui::EdgeSet::vertical, 4)
                .background(secondary.opacity(0.12), ui::Capsule(ui::RoundedCornerStyle::continuous)));
    return ui::CustomLayout(PelyxModelChipFlow(6), std::move(chips))
        .opacity(model.availability.isSelectable() ? 1 : 0.6);
}

// Selectable and selected are independent here: an unavailable model may still be the selected
// one. Its mark is then invisible, but the row keeps the selected trait.
ui::View modelRow(const PelyxModelInfo& model, const PickerModel& picker) {
    const ResolvedPelyxTheme& theme = picker.theme;
    const PelyxSpacing& spacing = theme.spacing();
    const bool isSelectable = model.availability.isSelectable();
    const bool isSelected = picker.isSelected(model);
    const ui::Color secondary = theme.color(PelyxColorToken::textSecondary);
    // A reason of nothing but whitespace counts as none, which avoids an empty line in the row.
    // The trimming serves the test only; the reason is displayed as it was given.
    const bool showsReason = !isSelectable && !fnd::trimmingWhitespaceAndNewlines(model.availability.reason()).empty();

    const ui::View nameLine =
        ui::HStack(ui::VerticalAlignment::center, spacing.xs,
                   {ui::Text(model.name)
                        .font(theme.font(PelyxTextRole::body).weight(ui::FontWeight::semibold))
                        .foregroundStyle(isSelectable ? theme.color(PelyxColorToken::textPrimary) : secondary),
                    availabilityBadge(model, theme)});
    const ui::View column = ui::VStack(ui::HorizontalAlignment::leading, spacing.xs,
                                       {nameLine,
                                        ui::when(showsReason,
                                                 [&] {
                                                     return ui::Text(model.availability.reason())
                                                         .font(theme.font(PelyxTextRole::caption))
                                                         .foregroundStyle(secondary);
                                                 }),
                                        capabilityChips(model, theme)});
    // An unavailable row keeps the mark's space, so names line up across the card.
    const ui::View mark =
        ui::Image::system(isSelected ? "checkmark.circle.fill" : "circle")
            .font(ui::Font::system(22, ui::FontWeight::regular))
            .foregroundStyle(theme.color(isSelected ? PelyxColorToken::primary : PelyxColorToken::separator))
            .opacity(isSelectable ? 1 : 0)
            .accessibilityHidden(true);
    // The spacer pushes the mark to the trailing edge. The content shape makes the whole rectangle
    // respond to clicks, including the empty stretch between text and mark.
    const ui::View face = ui::HStack(ui::VerticalAlignment::center, spacing.sm, {column, ui::Spacer(0), mark})
                              .padding(ui::EdgeSet::horizontal, spacing.md)
                              .padding(ui::EdgeSet::vertical, spacing.sm)
                              .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading})
                              .contentShape(ui::Rectangle());
    // The action runs long after this function has returned, so it owns copies of the function and
    // the model. Capturing `picker` by reference would leave it dangling.
    ui::View row = ui::Button(face, [pick = picker.pick, model] { pick(model); })
                       .buttonStyle(ui::PlainButtonStyle{})
                       .disabled(!isSelectable)
                       .accessibilityLabel(model.name)
                       .accessibilityValue(PelyxModelCatalog::subtitle(model));
    // The mark is hidden from accessibility, so this trait is what tells a screen reader that the
    // row is selected.
    return isSelected ? row.accessibilityAddTraits(ui::AccessibilityTraits::isSelected) : row;
}

// Builds the rows first, then the heading, and stacks the heading above the card so that it lies
// outside the card's surface.
ui::View groupBlock(const PelyxModelGroup& group, const PickerModel& picker) {
    const ResolvedPelyxTheme& theme = picker.theme;
    const PelyxSpacing& spacing = theme.spacing();
    std::vector<ui::View> rows;
    for (std::size_t index = 0; index < group.models.size(); ++index) {
        rows.push_back(modelRow(group.models[index], picker));
        // Separators go between rows only: three models give five views, and a single model gives
        // no line. Adding to the index, rather than subtracting from the unsigned size, also keeps
        // the comparison right for an empty group.
        if (index + 1 < group.models.size())
            rows.push_back(ui::Rectangle()
                               .fill(theme.color(PelyxColorToken::separator))
                               .frame(std::nullopt, 0.5)
                               .padding(ui::EdgeSet::leading, spacing.md));
    }
    // The fixed locale keeps the capitals the same under every user language; under Turkish rules,
    // for example, an "i" would become a dotted capital.
    const ui::View header = ui::Text(fnd::uppercased(group.provider, fnd::Locale::posix()))
                                .font(theme.font(PelyxTextRole::caption).weight(ui::FontWeight::semibold))
                                .tracking(0.6)
                                .foregroundStyle(theme.color(PelyxColorToken::textSecondary))
                                .padding(ui::EdgeSet::horizontal, spacing.sm)
                                .accessibilityAddTraits(ui::AccessibilityTraits::isHeader);
    // The stack's spacing is zero because each row brings its own padding and the separators must
    // touch the rows on both sides.
    const ui::View card = ui::VStack(ui::HorizontalAlignment::leading, 0, std::move(rows))
                              .modifier(pelyxOpaqueSurface(theme.shape(&PelyxRadii::large)));
    return ui::VStack(ui::HorizontalAlignment::leading, spacing.xs, {header, card});
}

}  // namespace

ui::View modelList(const PickerModel& picker) {
    const ResolvedPelyxTheme& theme = picker.theme;
    // Without this branch the picker would be an empty stack with nothing to see. For
    // accessibility the card is one element, with the picker's title as its label and the "no
    // data" text as its value.
    if (picker.groups.empty()) {
        const std::string noData = PelyxL10n::string(PelyxL10n::Key::noData);
        return ui::Label(noData, "cpu")
            .font(theme.font(PelyxTextRole::callout))
            .foregroundStyle(theme.color(PelyxColorToken::textSecondary))
            .frame({.maxWidth = ui::infinity})
            .padding(theme.spacing().lg)
            .modifier(pelyxOpaqueSurface(theme.shape(&PelyxRadii::large)))
            .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
            .accessibilityLabel(picker.title)
            .accessibilityValue(noData);
    }
    std::vector<ui::View> blocks;
    // The provider is the block's identity, so a group keeps its view when others are added or
    // reordered. This needs provider names to be distinct within the list.
    for (const PelyxModelGroup& group : picker.groups)
        blocks.push_back(groupBlock(group, picker).id(ui::AnyHashable(group.provider)));
    // The rows stay separate elements inside a titled container, so each button can still be
    // reached on its own.
    return ui::VStack(ui::HorizontalAlignment::leading, theme.spacing().md, std::move(blocks))
        .accessibilityElement(ui::AccessibilityChildBehavior::contain)
        .accessibilityLabel(picker.title);
}

}  // namespace pelyx_ai
