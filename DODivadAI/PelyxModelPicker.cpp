/*
 * Builds the view for choosing one model, either as a menu or as a list of cards. The body
 * resolves the theme, groups the models and bundles them with the selected id and a pick callback
 * into one picker value, which either form then draws from. A choice travels back through that
 * callback, which asks the catalogue for the next selection and writes it to the caller's binding.
 */
#include "DODivadAI/PelyxModelPicker.h"

#include "DODivadAI/PelyxModelCatalog.h"
#include "DODivadAI/internal/PelyxModelPickerParts.h"
#include "DODivadCore/PelyxL10n.h"
#include "DODivadThemes/PelyxThemed.h"
#include "Platform/UI/Containers/Section.h"
#include "Platform/UI/Controls/ControlModifiers.h"
#include "Platform/UI/Controls/Menu.h"
#include "Platform/UI/Controls/Toggle.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Shape.h"
#include "Platform/UI/ShapeStyle.h"
#include "Platform/UI/Stacks.h"

namespace {

// Gives each provider group a section of toggles. Whether an item is checked is worked out here,
// while the items are built, and captured by value, so a new choice shows its check mark once the
// items are built again from the new selection.
ui::View menuItems(const pelyx_ai::PickerModel& picker) {
    std::vector<ui::View> sections;
    for (const PelyxModelGroup& group : picker.groups) {
        std::vector<ui::View> items;
        for (const PelyxModelInfo& model : group.models) {
            // Choosing the checked item again changes nothing: only switching on picks.
            const ui::Binding<bool> isOn([selected = picker.isSelected(model)] { return selected; },
                                         [pick = picker.pick, model](bool on) {
                                             // Switching off the checked item arrives here as
                                             // false and is dropped, which keeps the menu from
                                             // clearing the selection.
                                             if (on) pick(model);
                                         });
            const ui::View label = ui::VStack(
                ui::HorizontalAlignment::leading, 0,
                {ui::Text(model.name), ui::Text(PelyxModelCatalog::subtitle(model)).font(ui::Font::caption)});
            items.push_back(ui::View(ui::Toggle(label, isOn)).disabled(!model.availability.isSelectable()));
        }
        sections.push_back(ui::Section(group.provider, ui::Group(std::move(items))));
    }
    return ui::Group(std::move(sections));
}

// `selected` is empty both when nothing is chosen and when the chosen id matches no model; the
// face then falls back to the "cpu" symbol and the picker's title, and the accessibility value is
// an empty string. `isEmpty` is separate: it says there are no models to offer, which greys the
// title and disables the menu.
ui::View menuForm(const pelyx_ai::PickerModel& picker, const std::optional<PelyxModelInfo>& selected, bool isEmpty) {
    const ResolvedPelyxTheme& theme = picker.theme;
    const ui::Color secondary = theme.color(PelyxColorToken::textSecondary);
    const ui::View face =
        ui::HStack(ui::VerticalAlignment::center, theme.spacing().xs,
                   {ui::Image::system(selected ? std::string(selected->availability.symbolName()) : "cpu")
                        .font(ui::Font::system(12, ui::FontWeight::semibold))
                        .foregroundStyle(theme.color(PelyxColorToken::primary)),
                    (selected ? ui::Text(selected->name) : picker.title)
                        .font(theme.font(PelyxTextRole::callout).weight(ui::FontWeight::medium))
                        .foregroundStyle(isEmpty ? secondary : theme.color(PelyxColorToken::textPrimary))
                        .lineLimit(1),
                    ui::Image::system("chevron.up.chevron.down")
                        .font(ui::Font::system(10, ui::FontWeight::bold))
                        .foregroundStyle(secondary)})
            .padding(ui::EdgeSet::horizontal, theme.spacing().sm)
            .frame({.minHeight = 34})
            .background(secondary.opacity(0.14), ui::Capsule(ui::RoundedCornerStyle::continuous))
            .contentShape(ui::Capsule(ui::RoundedCornerStyle::continuous));
    return ui::View(ui::Menu(face, menuItems(picker)))
        .menuStyle(ui::MenuStyle::borderlessButton)
        .menuIndicator(ui::Visibility::hidden)
        .disabled(isEmpty)
        .accessibilityLabel(picker.title)
        .accessibilityValue(selected ? selected->name + ", " + PelyxModelCatalog::subtitle(*selected) : std::string());
}

}  // namespace

ui::View PelyxModelPicker::body(ui::Context& cx) const {
    const ResolvedPelyxTheme theme = PelyxThemed::resolve(cx);
    const std::optional<std::string> selectedID = selection.get();
    const pelyx_ai::PickerModel picker{
        .theme = theme,
        .title = title ? ui::Text(*title) : ui::Text(PelyxL10n::string(PelyxL10n::Key::model)),
        .groups = PelyxModelCatalog::grouped(models),
        .selectedID = selectedID,
        .pick = [selection = selection](const PelyxModelInfo& model) {
            // Reads the binding at the moment of the pick instead of reusing `selectedID`, which
            // was read when the body ran and may be out of date by then.
            selection.set(PelyxModelCatalog::selectionAfterPicking(model, selection.get()));
        }};
    if (style == PelyxModelPickerStyle::list) return pelyx_ai::modelList(picker);
    return menuForm(picker, PelyxModelCatalog::model(selectedID, models), models.empty());
}
